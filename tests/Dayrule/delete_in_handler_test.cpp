// A handler may free the ruler that raised its event, as a Qt slot may delete its sender: every
// gesture that raises an event and then goes on must stop touching the ruler once it is gone.
// Without a guard each case here reads or writes freed memory, which the sanitizer preset
// reports; with it, the gesture ends quietly.
//
// The small ruler of EditFixture.h: 4 pixels a quarter, quarter q at column 2 + 4q.

#include "EditFixture.h"
#include "support/CaseName.h"

using namespace vcl;
using namespace vcl::testing;

namespace {

using vcl::testing::PrintTo;

enum class Event { RangeSelected, RangesChanged, KeyDown };

class DeleteInHandler;

struct UserGesture {
    const char* Name;
    bool Edit = true;
    bool Merge = false;
    Texts Starts, Ends;
    void (*Do)(DeleteInHandler& t);
};

struct Case {
    std::string Name;
    const UserGesture* G;
    Event E;
};

class DeleteInHandler : public EditTest, public ::testing::WithParamInterface<Case> {
public:
    void Drag(const std::vector<int>& xs, TMouseButton b = mbLeft, TShiftState s = 0) {
        Gesture(xs, b, s);
    }
    // A key after the ruler went is not pressed.
    void Key(Word key, TShiftState s = 0) {
        if (Ruler) Press(key, s);
    }
};

using T = DeleteInHandler;

const UserGesture kGestures[] = {
    {"a drag",
     true,
     false,
     {},
     {},
     [](T& t) {
         t.Drag({10, 30});
     }},
    {"a Ctrl drag",
     true,
     false,
     {"00:00"},
     {"00:30"},
     [](T& t) {
         t.Drag({30, 40}, mbLeft, ssCtrl);
     }},
    {"Enter", true, false, {}, {}, [](T& t) { t.Key(VK_RETURN); }},
    {"Ctrl Space after Shift Right",
     true,
     false,
     {"01:00"},
     {"01:30"},
     [](T& t) {
         t.Key(VK_RIGHT, ssShift);
         t.Key(VK_SPACE, ssCtrl);
     }},
    {"Delete", true, false, {"00:00"}, {"00:30"}, [](T& t) { t.Key(VK_DELETE); }},
    {"an edge drag",
     true,
     false,
     {"00:30"},
     {"01:30"},
     [](T& t) {
         t.Drag({10, 6, 2});
     }},
    {"a move",
     true,
     false,
     {"00:30"},
     {"01:30"},
     [](T& t) {
         t.Drag({18, 22, 26});
     }},
    {"a right click", true, false, {"00:30"}, {"01:30"}, [](T& t) { t.Drag({18}, mbRight); }},
    {"a drag that merges",
     false,
     true,
     {"00:00"},
     {"00:30"},
     [](T& t) {
         t.Drag({10, 20});
     }},
    {"a move that merges",
     true,
     true,
     {"00:00", "01:00"},
     {"00:30", "01:30"},
     [](T& t) {
         t.Drag({22, 18, 14});
     }},
};

// The events each gesture raises: a new range says so before the change; keys raise the key
// event first.
bool Raises(const UserGesture& g, Event e) {
    const std::string name = g.Name;
    const bool key = name == "Enter" || name == "Delete" || name.starts_with("Ctrl Space");
    const bool selects = name == "a drag" || name == "a Ctrl drag" || name == "Enter" ||
                         name.starts_with("Ctrl Space") || name == "a drag that merges";
    switch (e) {
    case Event::RangeSelected:
        return selects;
    case Event::RangesChanged:
        return true;
    case Event::KeyDown:
        return key;
    }
    return false;
}

std::vector<Case> Cases() {
    const std::pair<Event, const char*> events[] = {{Event::RangeSelected, "OnRangeSelected"},
                                                    {Event::RangesChanged, "OnRangesChanged"},
                                                    {Event::KeyDown, "OnKeyDown"}};
    std::vector<Case> out;
    for (const UserGesture& g : kGestures)
        for (const auto& [e, name] : events)
            if (Raises(g, e)) out.push_back({std::string(g.Name) + ", " + name, &g, e});
    return out;
}

TEST_P(DeleteInHandler, TheGestureStopsWithTheRuler) {
    const Case& c = GetParam();
    Small();
    Ruler->SetEditRanges(c.G->Edit);
    Ruler->SetMergeRanges(c.G->Merge);
    SetLists(c.G->Starts, c.G->Ends);
    int freed = 0;
    auto free = [this, &freed] {
        ++freed;
        Ruler.reset();
    };
    switch (c.E) {
    case Event::RangeSelected:
        Ruler->OnRangeSelected = [free](TObject*, const std::string&, const std::string&, bool) {
            free();
        };
        break;
    case Event::RangesChanged:
        Ruler->OnRangesChanged = [free](TObject*) { free(); };
        break;
    case Event::KeyDown:
        Ruler->OnKeyDown = [free](TObject*, Word&, TShiftState) { free(); };
        break;
    }
    c.G->Do(*this);
    EXPECT_EQ(freed, 1) << "the handler ran once, and the gesture raised nothing after it";
    EXPECT_EQ(Ruler, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, DeleteInHandler, ::testing::ValuesIn(Cases()), CaseName());

} // namespace
