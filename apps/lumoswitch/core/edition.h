#pragma once

#include <QString>

/// The branding of the standard edition or of the Parvel edition.
struct Edition
{
    bool isParvel;
    QString programName;
    QString icon;
    QString organisation;
    QString domain;

    static const Edition &of(bool parvel);

    /// The edition that the settings store names now.
    static const Edition &current();
};
