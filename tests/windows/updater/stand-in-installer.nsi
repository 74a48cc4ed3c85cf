; An installer that installs nothing: it notes how it was started, in the user's profile.
; Wine here runs 64-bit programs only.
Target amd64-unicode
Name "Stand-in"
OutFile "${OUTFILE}"
RequestExecutionLevel user

Section
    StrCpy $1 "interactive"
    IfSilent 0 +2
        StrCpy $1 "silent"
    FileOpen $0 "$PROFILE\installed.txt" w
    FileWrite $0 $1
    FileClose $0
SectionEnd
