#pragma once

#include <string>
#include <string_view>

namespace platform::kernel {

// What process grouping needs to know of the installed applications. Ids are desktop-file ids
// without ".desktop".
class ApplicationCatalog {
public:
    virtual ~ApplicationCatalog() = default;
    virtual bool hasApplication(std::string_view appId) const = 0;
    // The application whose Exec or TryExec runs `program` (an absolute path, else matched by its
    // file name unless that is a launcher program); empty when there is none.
    virtual std::string applicationForProgram(std::string_view program) const = 0;
};

} // namespace platform::kernel
