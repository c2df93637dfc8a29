// The gravetally program; everything happens in host/program.cpp.
#include "host/program.h"

int main(int argc, char** argv) { return host::runProgram(argc, argv); }
