#pragma once
// Named failures that callers catch at the boundary.

#include <stdexcept>
#include <string>

namespace vcl {

// A text that does not read as a time, date or number; a time or date out of range.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Assigning no object, or an object of an unrelated kind, to an owned object.
class EAssignError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace vcl
