// Placeholder until the device layer lands.
#include "app/program.h"
int main() { ProgramMain(); }
