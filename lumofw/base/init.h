#pragma once

/// Initialises the base layer, which comes before all others. Returns 0 or a negative status code.
int lumofw_base_init(void *argument);
void lumofw_base_deinit();
