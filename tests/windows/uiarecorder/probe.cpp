// Asks the game's main window for its UI Automation root, as a screen reader's first request
// does: WM_GETOBJECT with lParam UiaRootObjectId, sent so that the game's GUI thread answers it.
// The first one also switches Qt's accessibility on (QWindowsUiaAccessibility::handleWmGetObject).
// wParam carries a tag and the probe's number: the test's UIAutomationCore.dll (recorder.cpp)
// walks Qt's provider tree on that thread and writes it to its log as probe NUMBER.
//
//   tessaro-uia-probe.exe NUMBER [TITLE]
//
// TITLE is the window's exact title, "Tessaro" by default. Exit status 0 once the game answered,
// 2 when no such window is shown, 3 when the game did not answer in time.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>

namespace {

constexpr WPARAM ProbeTag = 0x7E550000;
constexpr LONG UiaRootObjectId = -25;
constexpr UINT AnswerTimeoutMs = 120000;

struct Search {
    const wchar_t *title;
    HWND found;
};

// A shown top-level window of Qt's with that title; Wine's helper windows and hidden ones aside.
BOOL CALLBACK Look(HWND window, LPARAM data)
{
    auto *search = reinterpret_cast<Search *>(data);
    if (!IsWindowVisible(window))
        return TRUE;
    wchar_t title[256] = L"";
    wchar_t className[256] = L"";
    GetWindowTextW(window, title, 256);
    GetClassNameW(window, className, 256);
    if (wcscmp(title, search->title) == 0 && wcsncmp(className, L"Qt", 2) == 0) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: tessaro-uia-probe NUMBER [TITLE]\n");
        return 1;
    }
    const int number = _wtoi(argv[1]) & 0xFFFF;
    Search search{argc > 2 ? argv[2] : L"Tessaro", nullptr};
    EnumWindows(Look, reinterpret_cast<LPARAM>(&search));
    if (!search.found) {
        std::fprintf(stderr, "no window titled %ls is shown\n", search.title);
        return 2;
    }
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutW(search.found, WM_GETOBJECT, ProbeTag | WPARAM(number), LPARAM(UiaRootObjectId),
                             SMTO_NORMAL, AnswerTimeoutMs, &answer)) {
        std::fprintf(stderr, "the window %p did not answer WM_GETOBJECT (error %lu)\n",
                     static_cast<void *>(search.found), GetLastError());
        return 3;
    }
    std::printf("probe %d: window %p answered %llu\n", number, static_cast<void *>(search.found),
                static_cast<unsigned long long>(answer));
    return 0;
}
