// The yardstick of start-up: a C++ program that writes one line through the C++ library,
// built with the same compiler, flags and runtime as zodiara-cli.
#include <iostream>

int main() {
    std::cout << "Hello, world\n";
    return 0;
}
