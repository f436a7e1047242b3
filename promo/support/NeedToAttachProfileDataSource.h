#pragma once

// Keeps whether a profile report is to go with a support mail.
class NeedToAttachProfileDataSource {
public:
    virtual ~NeedToAttachProfileDataSource() = default;
    virtual bool isNeedToAttachProfileReport() const = 0;
    virtual void setIsNeedToAttachProfileReport(bool attach) = 0;
};
