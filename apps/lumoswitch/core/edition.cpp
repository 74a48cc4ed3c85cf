#include "core/edition.h"

#include "handoff/applicationsettings.h"

const Edition &Edition::of(bool parvel)
{
    static const Edition standardEdition{false, "Sorvane Switch", ":/gfx/logo/32x32.png", "Velmora",
                                         "velmora.example"};
    static const Edition parvelEdition{true, "Parvel Dwell", ":/gfx/logo/Parvel_mark_64x64.png",
                                       "Parvel", "parvel.example"};
    return parvel ? parvelEdition : standardEdition;
}

const Edition &Edition::current()
{
    return of(ApplicationSettings().value("isParvel", false).toBool());
}
