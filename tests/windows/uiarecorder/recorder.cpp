// A UIAutomationCore.dll for the tests only: what a screen reader on Windows would receive from
// the game through Qt's UI Automation bridge, written down. Wine's own UIAutomationCore tells Qt
// that nobody listens, so Qt raises nothing; this one says a client listens and records every
// event Qt raises, one JSON line each, to the file named by TESSARO_UIA_LOG (a Windows path).
//
// Qt 6.4 resolves these functions by name (QWindowsUiaWrapper) from the system folder's
// UIAutomationCore.dll: the test copies this one into the Wine prefix's system32 and has Wine
// load it before its own (WINEDLLOVERRIDES uiautomationcore=n).
//
// The tree: a WM_GETOBJECT that asks for the UI Automation root (lParam UiaRootObjectId) with
// wParam ProbeTag | number (tests/windows/uiarecorder/probe.cpp sends it) has Qt hand its root
// provider to UiaReturnRawElementProvider, on the game's GUI thread: there the whole provider
// tree is walked and written as one line {"kind": "tree", "probe": number, ...}.
//
// Built twice: TESSARO_UIA_NOTIFICATION=1 exports UiaRaiseNotificationEvent (Windows 10 1709
// and later), =0 leaves it out as older Windows do, so that Qt takes its fallback.
#include "uia.h"

#include <string>

using namespace uia;

namespace {

// The upper half of wParam marks a probe's request and the lower 16 bits hold its number, which
// probe.cpp cuts to 0xFFFF. Both programs must use the same tag: number 7 arrives as 0x7E550007,
// is recognised by its upper half and logged as probe 7.
constexpr WPARAM ProbeTag = 0x7E550000;
constexpr WPARAM ProbeMask = 0xFFFF0000;
// The two limits keep a huge or endlessly nested provider tree from holding the GUI thread for
// ever. Walk stops adding elements at either one, so a logged "count" of 4000 may mean that the
// tree was cut short.
constexpr int MostElements = 4000;
constexpr int DeepestLevel = 40;

// Guards Sequence and the append to the log, since events may be raised from more than one thread.
// DllMain initialises it before its first Write.
CRITICAL_SECTION Lock;
wchar_t LogPath[1024];
// Set once in DllMain and only read afterwards. While it is false Write does nothing, yet the
// exported functions still answer Qt in the same way.
bool Logging = false;
LONG Sequence = 0;

// JSON ------------------------------------------------------------------------------------------

std::string Utf8(const wchar_t *text, int length)
{
    if (!text || length <= 0)
        return {};
    // The first call only measures. With an explicit length no terminator is counted, so the
    // string gets exactly the encoded bytes: one U+00E9 gives a size of 2. A failed conversion
    // gives 0 and thus an empty string.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string out(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
    return out;
}

std::string Quoted(const std::string &text)
{
    std::string out = "\"";
    // The bytes are taken as unsigned so that those of multi-byte UTF-8 characters, 0x80 and
    // above, pass through unchanged. As negative chars they would fall under the control character
    // test below.
    for (unsigned char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                static const char digits[] = "0123456789abcdef";
                out += "\\u00";
                out += digits[c >> 4];
                out += digits[c & 15];
            } else {
                out += char(c);
            }
        }
    }
    return out + "\"";
}

// Keeps a missing string apart from an empty one: a null BSTR is written as a bare null, an empty
// one as "". The length comes from the BSTR itself, so an embedded zero does not end the text.
std::string Quoted(BSTR text)
{
    return text ? Quoted(Utf8(text, int(SysStringLen(text)))) : std::string("null");
}

std::string Number(long long value)
{
    return std::to_string(value);
}

// Written as a JSON string, because JSON has no hexadecimal numbers and many readers lose digits
// of large integers. The lowest digit is taken first and each later one goes in front, so 500
// yields 4, f, 1 and ends as "0x1f4". The loop body runs at least once, which makes zero "0x0".
std::string Hex(unsigned long long value)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    do {
        out.insert(out.begin(), digits[value & 15]);
        value >>= 4;
    } while (value);
    return "\"0x" + out + "\"";
}

// A VARIANT as JSON: strings, numbers and booleans as themselves, nothing as null.
std::string Value(const VARIANT &value)
{
    switch (value.vt) {
    case VT_EMPTY:
    case VT_NULL:
        return "null";
    case VT_BSTR:
        return Quoted(value.bstrVal);
    // VARIANT_TRUE is -1, not 1, so the test is for anything but zero.
    case VT_BOOL:
        return value.boolVal ? "true" : "false";
    case VT_I4:
        return Number(value.lVal);
    case VT_I2:
        return Number(value.iVal);
    case VT_R8:
        // Whole numbers suffice for what Qt sends (a range value is rarely anything else).
        return Number(static_cast<long long>(value.dblVal));
    default:
        // A type not handled above still leaves a trace, its type number: a VT_UNKNOWN value is
        // written as {"vt": 13}.
        return "{\"vt\": " + Number(value.vt) + "}";
    }
}

// An id without a name here gives an empty string. The log line carries the number beside the
// name, so an unlisted event can still be told apart.
const char *EventName(int id)
{
    switch (id) {
    case 20000: return "ToolTipOpened";
    case 20001: return "ToolTipClosed";
    case 20002: return "StructureChanged";
    case 20003: return "MenuOpened";
    case 20005: return "AutomationFocusChanged";
    case 20007: return "MenuClosed";
    case 20009: return "Invoke_Invoked";
    case 20012: return "SelectionItem_ElementSelected";
    case 20014: return "Text_TextSelectionChanged";
    case 20015: return "Text_TextChanged";
    case 20016: return "Window_WindowOpened";
    case 20017: return "Window_WindowClosed";
    case 20018: return "MenuModeStart";
    case 20019: return "MenuModeEnd";
    case 20023: return "SystemAlert";
    case 20024: return "LiveRegionChanged";
    case 20035: return "Notification";
    default: return "";
    }
}

const char *PropertyName(int id)
{
    switch (id) {
    case NameProperty: return "Name";
    case HasKeyboardFocusProperty: return "HasKeyboardFocus";
    case IsEnabledProperty: return "IsEnabled";
    case ValueValueProperty: return "Value.Value";
    case RangeValueValueProperty: return "RangeValue.Value";
    case ToggleToggleStateProperty: return "Toggle.ToggleState";
    default: return "";
    }
}

const char *ControlTypeName(int id)
{
    static const char *const names[] = {
        "Button", "Calendar", "CheckBox", "ComboBox", "Edit", "Hyperlink", "Image", "ListItem",
        "List", "Menu", "MenuBar", "MenuItem", "ProgressBar", "RadioButton", "ScrollBar", "Slider",
        "Spinner", "StatusBar", "Tab", "TabItem", "Text", "ToolBar", "ToolTip", "Tree", "TreeItem",
        "Custom", "Group", "Thumb", "DataGrid", "DataItem", "Document", "SplitButton", "Window",
        "Pane", "Header", "HeaderItem", "Table", "TitleBar", "Separator", "SemanticZoom", "AppBar"};
    // The control type ids run without gaps from 50000, so the table's order is its meaning: 50004
    // gives index 4, "Edit". Insert nothing in the middle. The 0 that IntProperty returns on
    // failure becomes -50000 here and yields an empty name.
    const int k = id - 50000;
    return k >= 0 && k < int(sizeof names / sizeof *names) ? names[k] : "";
}

// Writing ---------------------------------------------------------------------------------------

// One line, appended in one write: a reader never sees half of it.
void Write(const std::string &fields)
{
    // The argument is already built when this returns, so without a log the callers still ask the
    // providers, and only the writing is skipped.
    if (!Logging)
        return;
    // Callers have finished asking Qt's providers before they get here, so no provider code runs
    // under the lock. Counting and appending under one lock makes the order of "seq" the order of
    // the lines. A line whose file can't be opened still uses up its number.
    EnterCriticalSection(&Lock);
    const LONG number = ++Sequence;
    std::string line = "{\"seq\": " + Number(number) + ", \"ms\": " + Number(GetTickCount64()) + ", " + fields + "}\n";
    // FILE_APPEND_DATA without general write access puts each write at the end of the file.
    // Sharing everything lets the test read, or even delete, the log while the game runs;
    // OPEN_ALWAYS creates it again when needed.
    HANDLE file = CreateFileW(LogPath, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        DWORD written = 0;
        WriteFile(file, line.data(), DWORD(line.size()), &written, nullptr);
        CloseHandle(file);
    }
    LeaveCriticalSection(&Lock);
}

// Asking a provider -----------------------------------------------------------------------------

std::string Property(IRawElementProviderSimple *element, PROPERTYID property)
{
    VARIANT value;
    VariantInit(&value);
    // A refused property and one that Qt leaves empty both end as null in the log.
    if (FAILED(element->GetPropertyValue(property, &value)))
        return "null";
    std::string out = Value(value);
    // Clearing frees a BSTR held by the variant, so it has to come after Value has copied the text
    // out.
    VariantClear(&value);
    return out;
}

// For properties that should hold a VT_I4. A failed call and any other variant type both give 0,
// and the variant is cleared in either case.
int IntProperty(IRawElementProviderSimple *element, PROPERTYID property)
{
    VARIANT value;
    VariantInit(&value);
    int out = 0;
    if (SUCCEEDED(element->GetPropertyValue(property, &value)) && value.vt == VT_I4)
        out = value.lVal;
    VariantClear(&value);
    return out;
}

// The element's runtime id: Qt gives [UiaAppendRuntimeId, its QAccessible::Id].
std::string RuntimeId(IUnknown *element)
{
    IRawElementProviderFragment *fragment = nullptr;
    if (!element || FAILED(element->QueryInterface(IID_Fragment, reinterpret_cast<void **>(&fragment))) || !fragment)
        return "null";
    SAFEARRAY *id = nullptr;
    std::string out = "null";
    if (SUCCEEDED(fragment->GetRuntimeId(&id)) && id) {
        // SAFEARRAY bounds are inclusive, and the starting values describe an empty array: should
        // the bounds not be read, the loop is skipped and the id is written as [].
        LONG low = 0, high = -1;
        SafeArrayGetLBound(id, 1, &low);
        SafeArrayGetUBound(id, 1, &high);
        out = "[";
        for (LONG k = low; k <= high; ++k) {
            LONG part = 0;
            SafeArrayGetElement(id, &k, &part);
            out += (k > low ? ", " : "") + Number(part);
        }
        out += "]";
        // GetRuntimeId hands the array over to its caller, which must destroy it.
        SafeArrayDestroy(id);
    }
    fragment->Release();
    return out;
}

// Who an event comes from: name, control type, runtime id and whether it has the keys.
std::string Sender(IRawElementProviderSimple *element)
{
    if (!element)
        return "null";
    // Fetched once, since it is written twice: as the number and as the name looked up for it.
    const int type = IntProperty(element, ControlTypeProperty);
    return "{\"name\": " + Property(element, NameProperty) + ", \"controlType\": " + Number(type)
           + ", \"type\": " + Quoted(std::string(ControlTypeName(type))) + ", \"id\": " + RuntimeId(element)
           + ", \"hasKeyboardFocus\": " + Property(element, HasKeyboardFocusProperty) + "}";
}

// Gives the element's provider for a pattern as the wanted interface, or null when the pattern is
// not offered or the interface is refused. The iid must belong to Interface, as the cast checks
// nothing. The caller owns the returned reference and must release it.
template <typename Interface>
Interface *Pattern(IRawElementProviderSimple *element, PATTERNID pattern, const GUID &iid)
{
    IUnknown *provider = nullptr;
    if (FAILED(element->GetPatternProvider(pattern, &provider)) || !provider)
        return nullptr;
    Interface *wanted = nullptr;
    if (FAILED(provider->QueryInterface(iid, reinterpret_cast<void **>(&wanted))))
        wanted = nullptr;
    // Drops the reference from GetPatternProvider. The one that QueryInterface added keeps the
    // returned pointer alive.
    provider->Release();
    return wanted;
}

// Only whether a provider is handed out counts here, so the interface behind it is not queried and
// the reference is given back at once.
bool HasPattern(IRawElementProviderSimple *element, PATTERNID pattern)
{
    IUnknown *provider = nullptr;
    if (FAILED(element->GetPatternProvider(pattern, &provider)) || !provider)
        return false;
    provider->Release();
    return true;
}

// Everything the test looks at of one element of the tree.
std::string Element(IRawElementProviderSimple *element, int depth, int parent)
{
    const int type = IntProperty(element, ControlTypeProperty);
    std::string out = "{\"depth\": " + Number(depth) + ", \"parent\": " + Number(parent)
                      + ", \"name\": " + Property(element, NameProperty) + ", \"controlType\": " + Number(type)
                      + ", \"type\": " + Quoted(std::string(ControlTypeName(type))) + ", \"id\": " + RuntimeId(element)
                      + ", \"className\": " + Property(element, ClassNameProperty)
                      + ", \"automationId\": " + Property(element, AutomationIdProperty)
                      + ", \"isKeyboardFocusable\": " + Property(element, IsKeyboardFocusableProperty)
                      + ", \"hasKeyboardFocus\": " + Property(element, HasKeyboardFocusProperty)
                      + ", \"isEnabled\": " + Property(element, IsEnabledProperty)
                      + ", \"isOffscreen\": " + Property(element, IsOffscreenProperty)
                      + ", \"description\": " + Property(element, FullDescriptionProperty);
    // The log lists an element's patterns in this table's order, whatever order Qt keeps them in.
    static const struct {
        PATTERNID id;
        const char *name;
    } patterns[] = {{InvokePattern, "Invoke"},
                    {SelectionPattern, "Selection"},
                    {ValuePattern, "Value"},
                    {RangeValuePattern, "RangeValue"},
                    {ExpandCollapsePattern, "ExpandCollapse"},
                    {GridPattern, "Grid"},
                    {GridItemPattern, "GridItem"},
                    {WindowPattern, "Window"},
                    {SelectionItemPattern, "SelectionItem"},
                    {TablePattern, "Table"},
                    {TableItemPattern, "TableItem"},
                    {TextPattern, "Text"},
                    {TogglePattern, "Toggle"}};
    out += ", \"patterns\": [";
    bool first = true;
    for (const auto &pattern : patterns) {
        if (!HasPattern(element, pattern.id))
            continue;
        out += std::string(first ? "" : ", ") + Quoted(std::string(pattern.name));
        first = false;
    }
    out += "]";
    if (auto *toggle = Pattern<IToggleProvider>(element, TogglePattern, IID_Toggle)) {
        // The -1 stays in the log when the getter fails without setting a state, and so do the -1
        // values for the grid numbers below. The keys themselves appear only on elements that
        // offer the pattern.
        int state = -1;
        toggle->get_ToggleState(&state);
        out += ", \"toggleState\": " + Number(state);
        toggle->Release();
    }
    if (auto *item = Pattern<IGridItemProvider>(element, GridItemPattern, IID_GridItem)) {
        int row = -1, column = -1;
        item->get_Row(&row);
        item->get_Column(&column);
        out += ", \"gridRow\": " + Number(row) + ", \"gridColumn\": " + Number(column);
        item->Release();
    }
    if (auto *grid = Pattern<IGridProvider>(element, GridPattern, IID_Grid)) {
        int rows = -1, columns = -1;
        grid->get_RowCount(&rows);
        grid->get_ColumnCount(&columns);
        out += ", \"gridRows\": " + Number(rows) + ", \"gridColumns\": " + Number(columns);
        grid->Release();
    }
    if (auto *value = Pattern<IValueProvider>(element, ValuePattern, IID_Value)) {
        BSTR text = nullptr;
        // A failed get_Value leaves the "value" key out, while a null string that was returned
        // successfully is written as null. The text is the caller's to free.
        if (SUCCEEDED(value->get_Value(&text))) {
            out += ", \"value\": " + Quoted(text);
            SysFreeString(text);
        }
        value->Release();
    }
    return out + "}";
}

// The result carries a reference of its own, to be released by the caller, whatever happens to the
// element passed in.
IRawElementProviderSimple *AsSimple(IUnknown *element)
{
    IRawElementProviderSimple *simple = nullptr;
    // Qt's main provider answers for IRawElementProviderSimple first; its IID is
    // {d6dd68d1-86fd-4332-8666-9abedea2d24c}.
    static constexpr GUID iid = {0xd6dd68d1, 0x86fd, 0x4332, {0x86, 0x66, 0x9a, 0xbe, 0xde, 0xa2, 0xd2, 0x4c}};
    if (FAILED(element->QueryInterface(iid, reinterpret_cast<void **>(&simple))))
        return nullptr;
    return simple;
}

// Depth first, children in order: Navigate(FirstChild), then NextSibling.
void Walk(IRawElementProviderFragment *fragment, int depth, int parent, std::string &elements, int &count)
{
    // Checked on entry, so the root at depth 0 and levels down to 40 are written and anything
    // deeper is dropped with its subtree.
    if (count >= MostElements || depth > DeepestLevel)
        return;
    IRawElementProviderSimple *simple = AsSimple(fragment);
    if (!simple)
        return;
    // An element's index is its place in the "elements" array, and its children carry it as their
    // "parent". For a root with children A and B, where A has a child C, the order is root 0, A 1,
    // C 2, B 3, with parents -1, 0, 1, 0.
    const int index = count++;
    elements += (index ? ", " : "") + Element(simple, depth, parent);
    simple->Release();
    IRawElementProviderFragment *child = nullptr;
    if (FAILED(fragment->Navigate(NavigateDirection_FirstChild, &child)))
        child = nullptr;
    // The limit is tested again here because the recursion raises the shared count. Without it the
    // remaining siblings would still be fetched one by one for nothing.
    while (child && count < MostElements) {
        Walk(child, depth + 1, index, elements, count);
        IRawElementProviderFragment *next = nullptr;
        // The next sibling is asked of the current child, so this has to happen before that child
        // is released.
        if (FAILED(child->Navigate(NavigateDirection_NextSibling, &next)))
            next = nullptr;
        child->Release();
        child = next;
    }
    // Left over only when the element limit ended the loop with a sibling already fetched. Its
    // reference still has to be given back.
    if (child)
        child->Release();
}

void WriteTree(HWND window, int probe, IRawElementProviderSimple *root)
{
    std::string fields = "\"kind\": \"tree\", \"probe\": " + Number(probe) + ", \"hwnd\": "
                         + Hex(reinterpret_cast<UINT_PTR>(window));
    IRawElementProviderFragment *fragment = nullptr;
    if (!root || FAILED(root->QueryInterface(IID_Fragment, reinterpret_cast<void **>(&fragment))) || !fragment) {
        // The probe still gets its line, with an error in place of the elements, so a reader
        // waiting for that number can tell a failed walk from a missing answer.
        Write(fields + ", \"error\": \"the root is no fragment\"");
        return;
    }
    // Where the root says the keys are (IRawElementProviderFragmentRoot::GetFocus).
    std::string focus = "null";
    IRawElementProviderFragmentRoot *fragmentRoot = nullptr;
    // Not being a fragment root, or having no focused element, is no error: "rootFocus" then stays
    // null and the walk goes on.
    if (SUCCEEDED(root->QueryInterface(IID_FragmentRoot, reinterpret_cast<void **>(&fragmentRoot))) && fragmentRoot) {
        IRawElementProviderFragment *focused = nullptr;
        if (SUCCEEDED(fragmentRoot->GetFocus(&focused)) && focused) {
            if (IRawElementProviderSimple *simple = AsSimple(focused)) {
                focus = Sender(simple);
                simple->Release();
            }
            focused->Release();
        }
        fragmentRoot->Release();
    }
    std::string elements;
    int count = 0;
    Walk(fragment, 0, -1, elements, count);
    fragment->Release();
    // Written only after the whole walk, since the tree has to be one line and "count" stands
    // ahead of the elements it counts.
    Write(fields + ", \"rootFocus\": " + focus + ", \"count\": " + Number(count) + ", \"elements\": [" + elements + "]");
}

} // namespace

// The functions Qt's QWindowsUiaWrapper resolves ------------------------------------------------

extern "C" {

__declspec(dllexport) BOOL WINAPI UiaClientsAreListening()
{
    return TRUE;
}

__declspec(dllexport) LRESULT WINAPI UiaReturnRawElementProvider(HWND hwnd, WPARAM wParam, LPARAM lParam,
                                                                 IRawElementProviderSimple *provider)
{
    // Only the low 32 bits of lParam are compared, as a signed number, so the id matches whether
    // it was sign-extended to 64 bits or not. Any other request, such as a real client's, is
    // logged below without walking the tree.
    if (LONG(lParam) == RootObjectId && (wParam & ProbeMask) == ProbeTag) {
        WriteTree(hwnd, int(wParam & ~ProbeMask), provider);
    } else {
        Write("\"kind\": \"request\", \"hwnd\": " + Hex(reinterpret_cast<UINT_PTR>(hwnd)) + ", \"wParam\": "
              + Hex(wParam) + ", \"lParam\": " + Number(LONG(lParam)));
    }
    // The provider Qt hands over keeps the reference Qt gave it, as it would with the real call.
    return 0;
}

__declspec(dllexport) HRESULT WINAPI UiaHostProviderFromHwnd(HWND hwnd, IRawElementProviderSimple **provider)
{
    // Without a place for the result nothing is logged. Otherwise the caller gets success together
    // with a null host provider, so it must cope with having none.
    if (!provider)
        return E_INVALIDARG;
    *provider = nullptr;
    Write("\"kind\": \"hostProvider\", \"hwnd\": " + Hex(reinterpret_cast<UINT_PTR>(hwnd)));
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI UiaRaiseAutomationPropertyChangedEvent(IRawElementProviderSimple *provider,
                                                                            PROPERTYID id, VARIANT oldValue,
                                                                            VARIANT newValue)
{
    // The variants stay the caller's: Value only reads them and nothing here clears them. The
    // sender is asked for its properties during this call, so the line shows its state at the
    // moment the event was raised.
    Write("\"kind\": \"property\", \"property\": " + Number(id) + ", \"propertyName\": "
          + Quoted(std::string(PropertyName(id))) + ", \"old\": " + Value(oldValue) + ", \"new\": " + Value(newValue)
          + ", \"sender\": " + Sender(provider));
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI UiaRaiseAutomationEvent(IRawElementProviderSimple *provider, EVENTID id)
{
    Write("\"kind\": \"event\", \"event\": " + Number(id) + ", \"eventName\": " + Quoted(std::string(EventName(id)))
          + ", \"sender\": " + Sender(provider));
    return S_OK;
}

#if TESSARO_UIA_NOTIFICATION
__declspec(dllexport) HRESULT WINAPI UiaRaiseNotificationEvent(IRawElementProviderSimple *provider, int kind,
                                                               int processing, BSTR displayString, BSTR activityId)
{
    // Both strings may be null and are then written as null. They are only read, so freeing them
    // is left to the caller.
    Write("\"kind\": \"notification\", \"text\": " + Quoted(displayString) + ", \"notificationKind\": " + Number(kind)
          + ", \"processing\": " + Number(processing) + ", \"activityId\": " + Quoted(activityId)
          + ", \"sender\": " + Sender(provider));
    return S_OK;
}
#endif

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        // Must come first, because the Write at the end of this block already enters the lock.
        InitializeCriticalSection(&Lock);
        const DWORD length = GetEnvironmentVariableW(L"TESSARO_UIA_LOG", LogPath, sizeof LogPath / sizeof *LogPath);
        // The call returns 0 for an unset or empty variable, and the size it would need when the
        // path does not fit. A path of 1023 characters is accepted; one of 1024 returns 1025 and
        // turns logging off rather than writing to a truncated name.
        Logging = length > 0 && length < sizeof LogPath / sizeof *LogPath;
        wchar_t program[MAX_PATH] = L"";
        // A null module means the program that loaded this DLL, so the log shows which process its
        // lines come from.
        GetModuleFileNameW(nullptr, program, MAX_PATH);
        Write(std::string("\"kind\": \"loaded\", \"build\": \"")
              + (TESSARO_UIA_NOTIFICATION ? "notification" : "fallback") + "\", \"pid\": "
              + Number(GetCurrentProcessId()) + ", \"program\": " + Quoted(Utf8(program, lstrlenW(program))));
    }
    return TRUE;
}

} // extern "C"
