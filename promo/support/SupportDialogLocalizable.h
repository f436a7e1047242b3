#pragma once

#include <QString>

// Texts of the support dialog, table "SupportDialogLocalizable" of the shared windows' bundle.
class SupportDialogLocalizable {
public:
    static QString windowTitleWith(const QString& appName);
    static QString message();
    static QString checkboxTitle();
    static QString sendButtonTitle();
    static QString closeButtonTitle();
    static QString textViewPlaceholder();
};

// Subjects and signature of support mail, table "EmailLocalizable" of the same bundle.
class EmailLocalizable {
public:
    static QString subjectComplaint();
    static QString subjectConcern();
    static QString subjectSupport();
    static QString signatureForComputer(const QString& computer);
};
