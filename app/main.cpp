/*
 * Copies the arguments after the program name, tolerating an argc of 0.
 */
#include <iostream>
#include <string>
#include <vector>

#include "App.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return App::Main(args, std::cout, std::cerr);
}
