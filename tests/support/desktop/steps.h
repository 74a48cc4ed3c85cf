#pragma once

// Everything that a desktop test needs.

#include "support/desktop/editor.h"
#include "support/desktop/files.h"
#include "support/desktop/program.h"
#include "support/desktop/scanning.h"
#include "support/desktop/user.h"
#include "support/desktop/waiting.h"

#include <QJsonArray>
#include <QTest>
