// Short C names that Apple's headers declare at global scope in every file that includes AppKit
// (through ApplicationServices: Carbon's QuickDraw, CoreServices' MacTypes), spelled as they
// declare them. Force-included ahead of each of the project's files by the global-names check,
// so a name of ours declared at global scope clashes here as it would on macOS.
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
struct RGBColor {
    unsigned short red;
    unsigned short green;
    unsigned short blue;
};
struct ProcessSerialNumber {
    unsigned int highLongOfPSN;
    unsigned int lowLongOfPSN;
};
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
typedef unsigned char Str255[256];
typedef const unsigned char* ConstStr255Param;
typedef unsigned short UniChar;
typedef unsigned int UTF32Char;

enum { noErr = 0 };

void Move(short h, short v);
void Line(short h, short v);
short Random(void);
Boolean Button(void);
void Delay(unsigned long numTicks, unsigned long* finalTicks);
void SetRect(Rect* r, short left, short top, short right, short bottom);
