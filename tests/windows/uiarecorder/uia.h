// The little of UI Automation's provider side that the recorder calls on Qt's providers, as
// Microsoft's UIAutomationCore.h declares it (MinGW-w64's headers lack most of it). The
// interfaces' methods are in their vtable order; the ids are Microsoft's.
#pragma once

#include <windows.h>
#include <oleauto.h>

namespace uia {

using PROPERTYID = int;
using PATTERNID = int;
using EVENTID = int;
using CONTROLTYPEID = int;

// The object id that WM_GETOBJECT carries in its lParam when UI Automation asks a window for its
// root provider.
constexpr LONG RootObjectId = -25; // UiaRootObjectId

// These values cross into the provider as plain integers, so each must keep its number. To list an
// element's children, go to FirstChild, then to NextSibling from each one until the result is
// null.
enum NavigateDirection {
    NavigateDirection_Parent = 0,
    NavigateDirection_NextSibling = 1,
    NavigateDirection_PreviousSibling = 2,
    NavigateDirection_FirstChild = 3,
    NavigateDirection_LastChild = 4
};

// Holds a width and a height where a Windows RECT holds right and bottom: an edge running from 10
// to 110 is left 10, width 100.
struct UiaRect {
    double left, top, width, height;
};

// Declared ahead because get_FragmentRoot names this type before its definition.
struct IRawElementProviderFragmentRoot;

// A call finds its method by position: IUnknown's three take slots 0 to 2, so get_ProviderOptions
// is slot 3. Adding, dropping or reordering a method makes later calls land on the wrong function.
// The interfaces here derive from IUnknown and not from one another, so getting from one to
// another takes QueryInterface, not a cast.
struct IRawElementProviderSimple : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE get_ProviderOptions(int *options) = 0;
    // Success with a null provider means the element lacks the pattern, so check the pointer as
    // well as the result. The provider comes as IUnknown and must be queried for the pattern's own
    // interface; the caller releases both references.
    virtual HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID pattern, IUnknown **provider) = 0;
    // The caller clears the VARIANT afterwards, as it may own a string or an array. VT_EMPTY means
    // the element gives no value of its own.
    virtual HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID property, VARIANT *value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple **host) = 0;
};

struct IRawElementProviderFragment : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Navigate(NavigateDirection direction, IRawElementProviderFragment **to) = 0;
    // The array passes to the caller, who frees it with SafeArrayDestroy.
    virtual HRESULT STDMETHODCALLTYPE GetRuntimeId(SAFEARRAY **id) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_BoundingRectangle(UiaRect *rect) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetEmbeddedFragmentRoots(SAFEARRAY **roots) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetFocus() = 0;
    virtual HRESULT STDMETHODCALLTYPE get_FragmentRoot(IRawElementProviderFragmentRoot **root) = 0;
};

struct IRawElementProviderFragmentRoot : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE ElementProviderFromPoint(double x, double y, IRawElementProviderFragment **at) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetFocus(IRawElementProviderFragment **focus) = 0;
};

struct IValueProvider : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetValue(LPCWSTR value) = 0;
    // The caller frees the string with SysFreeString.
    virtual HRESULT STDMETHODCALLTYPE get_Value(BSTR *value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_IsReadOnly(BOOL *readOnly) = 0;
};

struct IToggleProvider : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Toggle() = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ToggleState(int *state) = 0;
};

struct IGridProvider : IUnknown {
    // Row and column count from zero. The cell comes as the simple interface, so navigating from
    // it first needs a query for IID_Fragment.
    virtual HRESULT STDMETHODCALLTYPE GetItem(int row, int column, IRawElementProviderSimple **item) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_RowCount(int *count) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ColumnCount(int *count) = 0;
};

struct IGridItemProvider : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE get_Row(int *row) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Column(int *column) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_RowSpan(int *span) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ColumnSpan(int *span) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ContainingGrid(IRawElementProviderSimple **grid) = 0;
};

// {f7063da8-8359-439c-9297-bbc5299a7d87} and the others, as UIAutomationCore.h gives them.
constexpr GUID IID_Fragment = {0xf7063da8, 0x8359, 0x439c, {0x92, 0x97, 0xbb, 0xc5, 0x29, 0x9a, 0x7d, 0x87}};
// A wrong digit in an id still compiles; QueryInterface then just fails to find the interface.
constexpr GUID IID_FragmentRoot = {0x620ce2a5, 0xab8f, 0x40a9, {0x86, 0xcb, 0xde, 0x3c, 0x75, 0x59, 0x9b, 0x58}};
constexpr GUID IID_Value = {0xc7935180, 0x6fb3, 0x4201, {0xb1, 0x74, 0x7d, 0xf7, 0x3a, 0xdb, 0xf6, 0x4a}};
constexpr GUID IID_Toggle = {0x56d00bd0, 0xc4f4, 0x433c, {0xa8, 0x36, 0x1a, 0x52, 0xa5, 0x7e, 0x08, 0x92}};
constexpr GUID IID_Grid = {0xb17d6187, 0x0907, 0x464b, {0xa1, 0x68, 0x0e, 0xf1, 0x7a, 0x15, 0x72, 0xb1}};
constexpr GUID IID_GridItem = {0xd02541f1, 0xfb81, 0x4d64, {0xae, 0x32, 0xf5, 0x20, 0xf8, 0xa6, 0xdb, 0xd1}};

// Patterns.
constexpr PATTERNID InvokePattern = 10000;
constexpr PATTERNID SelectionPattern = 10001;
constexpr PATTERNID ValuePattern = 10002;
constexpr PATTERNID RangeValuePattern = 10003;
constexpr PATTERNID ExpandCollapsePattern = 10005;
constexpr PATTERNID GridPattern = 10006;
constexpr PATTERNID GridItemPattern = 10007;
constexpr PATTERNID SelectionItemPattern = 10010;
constexpr PATTERNID TablePattern = 10012;
constexpr PATTERNID TableItemPattern = 10013;
constexpr PATTERNID TextPattern = 10014;
constexpr PATTERNID TogglePattern = 10015;
constexpr PATTERNID WindowPattern = 10009;

// Properties.
constexpr PROPERTYID RuntimeIdProperty = 30000;
constexpr PROPERTYID ControlTypeProperty = 30003;
constexpr PROPERTYID NameProperty = 30005;
constexpr PROPERTYID HasKeyboardFocusProperty = 30008;
constexpr PROPERTYID IsKeyboardFocusableProperty = 30009;
constexpr PROPERTYID IsEnabledProperty = 30010;
constexpr PROPERTYID AutomationIdProperty = 30011;
constexpr PROPERTYID ClassNameProperty = 30012;
constexpr PROPERTYID HelpTextProperty = 30013;
constexpr PROPERTYID IsOffscreenProperty = 30022;
constexpr PROPERTYID ValueValueProperty = 30045;
// No range value interface is declared here, so this property is how its value can be read with
// these declarations.
constexpr PROPERTYID RangeValueValueProperty = 30047;
constexpr PROPERTYID ToggleToggleStateProperty = 30086;
constexpr PROPERTYID FullDescriptionProperty = 30159;

} // namespace uia
