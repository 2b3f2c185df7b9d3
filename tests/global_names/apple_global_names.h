// Short C names that Apple's headers declare at global scope in every file that includes AppKit
// or Foundation, spelled as they declare them. Force-included ahead of each of the project's files
// by the global-names check, so a name of ours declared at global scope clashes here as it would
// on macOS. Where they come from:
// - MacTypes.h, which Foundation brings in through CoreFoundation's CFBase.h: the integer, string
//   and handle types, Point, Rect, ProcessSerialNumber, noErr, Debugger;
// - QuickDraw (ApplicationServices' QD/Quickdraw.h and QuickdrawTypes.h, which AppKit.h reaches
//   through ApplicationServices > HIServices > HIShape.h on the 11 to 14 SDKs): Picture, Pattern,
//   Cursor, BitMap, Region, Polygon, PixMap, RGBColor and functions as short as Move and Line;
// - Carbon's core (CoreServices' CarbonCore, also under ApplicationServices): Components.h's
//   Component and ComponentInstance, Files.h's FSRef, Delay.
// A selection, of the short names a project's own are likely to repeat; the headers declare many
// more, which the project's own namespace keeps out of the way as well.
#pragma once

struct Point {
    short v;
    short h;
};
struct Rect {
    short top;
    short left;
    short bottom;
    short right;
};
struct Picture {
    short picSize;
    Rect picFrame;
};
struct Pattern {
    unsigned char pat[8];
};
struct Cursor {
    short data[16];
};
struct BitMap {
    char* baseAddr;
};
struct Region {
    short rgnSize;
};
struct Polygon {
    short polySize;
    Rect polyBBox;
    Point polyPoints[1];
};
struct PixMap {
    char* baseAddr;
    short rowBytes;
    Rect bounds;
};
struct RGBColor {
    unsigned short red;
    unsigned short green;
    unsigned short blue;
};
struct ProcessSerialNumber {
    unsigned int highLongOfPSN;
    unsigned int lowLongOfPSN;
};
struct FSRef {
    unsigned char hidden[80];
};
struct ComponentRecord {
    long data[1];
};
typedef ComponentRecord* Component;
struct ComponentInstanceRecord {
    long data[1];
};
typedef ComponentInstanceRecord* ComponentInstance;
typedef int ComponentResult;
typedef unsigned char UInt8;
typedef signed char SInt8;
typedef unsigned short UInt16;
typedef signed short SInt16;
typedef unsigned int UInt32;
typedef signed int SInt32;
typedef unsigned long long UInt64;
typedef signed long long SInt64;
typedef float Float32;
typedef double Float64;
typedef Region** RgnHandle;
typedef Picture** PicHandle;
typedef char* Ptr;
typedef Ptr* Handle;
typedef long Size;
typedef unsigned char Style;
typedef unsigned char Boolean;
typedef unsigned char Byte;
typedef signed char SignedByte;
typedef int Fixed;
typedef short OSErr;
typedef int OSStatus;
typedef unsigned int FourCharCode;
typedef FourCharCode OSType;
typedef FourCharCode ResType;
typedef int Duration;
typedef int Fract;
typedef unsigned char Str255[256];
typedef unsigned char Str63[64];
typedef unsigned char Str31[32];
typedef unsigned char* StringPtr;
typedef const unsigned char* ConstStr255Param;
typedef unsigned short UniChar;
typedef unsigned int UTF32Char;
typedef unsigned int TextEncoding;
typedef short ScriptCode;
typedef short LangCode;
typedef short RegionCode;

enum { noErr = 0 };

void Move(short h, short v);
void Line(short h, short v);
short Random(void);
Boolean Button(void);
void Delay(unsigned long numTicks, unsigned long* finalTicks);
void SetRect(Rect* r, short left, short top, short right, short bottom);
void Debugger(void);
void DebugStr(ConstStr255Param debuggerMsg);
