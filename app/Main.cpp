/*
 * Hands the arguments to Program::Run and returns its exit code.
 */
#include "app/Program.h"

int main(int argc, char** argv) {
    return fw::Program::Run(argc, argv);
}
