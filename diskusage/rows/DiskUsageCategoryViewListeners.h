#pragma once

// Told after every state computation of a category row's view.
class DiskUsageCategoryStateListener {
public:
    virtual ~DiskUsageCategoryStateListener() = default;
    virtual void diskUsageCategoryViewStateChanged() = 0;
};

// Told when the row's window becomes or stops being the key window.
class DiskUsageCategoryViewKeyWindowListener {
public:
    virtual ~DiskUsageCategoryViewKeyWindowListener() = default;
    virtual void diskUsageCategoryViewKeyWindowChanged() = 0;
};
