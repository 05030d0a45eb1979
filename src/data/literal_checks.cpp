// Never called: a compile-time conversion that reaches one of these is not a
// constant expression, which is what makes a bad literal fail the build.
#include "data/pstring.h"
#include "data/real48.h"

void real48::NotADecimalLiteral() {}
void pstring::TextLongerThanItsField() {}
