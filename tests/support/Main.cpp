#include <gmock/gmock.h>

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

// Runs the "Korean" suites if told --korean, and all others if not. CASEMENT_TEST narrows either to the
// tests that have its text in their name.
int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IONBF, 0); // so that a crash shows which test it was in
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);

    const bool korean = argc > 1 && std::string(argv[1]) == "--korean";
    const char* narrowed = std::getenv("CASEMENT_TEST");
    const std::string wanted = '*' + std::string(narrowed ? narrowed : "") + '*';
    const std::string wantedKorean = wanted.starts_with("*Korean") ? wanted : "Korean" + wanted;
    GTEST_FLAG_SET(filter, korean ? wantedKorean : wanted + "-Korean*");
    testing::InitGoogleMock(&argc, argv);

    if (const UINT expected = korean ? 949 : 1252; GetACP() != expected) {
        std::printf("These tests need code page %u, and this is %u.\n", expected, GetACP());
        return EXIT_FAILURE;
    }
    return RUN_ALL_TESTS();
}
