#pragma once

/// Makes the program's types known to the UI documents.
void registerTypes();
