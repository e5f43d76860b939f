/*
 * Routes beeps through one process-wide sink, which starts empty, so MessageBeep does nothing
 * until SetBeepSink installs one.
 */
#include "platform/components/Beep.h"

#include <utility>

namespace vcl {
namespace {
BeepSink& Sink() {
    static BeepSink sink;
    return sink;
}
} // namespace

void MessageBeep(unsigned type) {
    if (auto& sink = Sink()) sink(type);
}

BeepSink SetBeepSink(BeepSink sink) {
    return std::exchange(Sink(), std::move(sink));
}

} // namespace vcl
