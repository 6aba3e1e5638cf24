#include "platform/streams.h"

// The standard streams pass bytes unchanged here already.
void binarystdio() {}
