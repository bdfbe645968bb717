// Folianto's main block: start-up, the message loop and the end.
#pragma once

// Runs the program with its command line; the result is the process's exit code.
int RunApplication(int argc, char** argv);
