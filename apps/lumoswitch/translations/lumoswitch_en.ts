<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ActionEditor</name>
    <message>
        <source>Selected action</source>
        <translation>Selected action</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>Select image</translation>
    </message>
    <message>
        <source>Reset image</source>
        <translation>Reset image</translation>
    </message>
    <message>
        <source>Scroll amount</source>
        <translation>Scroll amount</translation>
    </message>
</context>
<context>
    <name>ActionLists</name>
    <message>
        <source>Used actions</source>
        <translation>Used actions</translation>
    </message>
    <message>
        <source>Move action to the other list</source>
        <translation>Move action to the other list</translation>
    </message>
    <message>
        <source>Unused actions</source>
        <translation>Unused actions</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>Add action</translation>
    </message>
    <message>
        <source>Remove action</source>
        <translation>Remove action</translation>
    </message>
</context>
<context>
    <name>Activators</name>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Activating mouse buttons</source>
        <translation>Activating mouse buttons</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Activating keyboard keys</source>
        <translation>Activating keyboard keys</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Noise</translation>
    </message>
    <message>
        <source>Activating noises</source>
        <translation>Activating noises</translation>
    </message>
</context>
<context>
    <name>AdvancedOptions</name>
    <message>
        <source>Wait time</source>
        <translation>Wait time</translation>
    </message>
    <message>
        <source>Sleep select time</source>
        <translation>Sleep select time</translation>
    </message>
    <message>
        <source>Default click time</source>
        <translation>Default click time</translation>
    </message>
    <message>
        <source>Repeat time</source>
        <translation>Repeat time</translation>
    </message>
    <message>
        <source>Deadzone size</source>
        <translation>Deadzone size</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Color </source>
        <translation>Color </translation>
    </message>
    <message>
        <source>Lock Color </source>
        <translation>Lock Color </translation>
    </message>
    <message>
        <source>Indicator transparency</source>
        <translation>Indicator transparency</translation>
    </message>
    <message>
        <source>Indicator border width</source>
        <translation>Indicator border width</translation>
    </message>
    <message>
        <source>Border Color </source>
        <translation>Border Color </translation>
    </message>
    <message>
        <source>Click position color </source>
        <translation>Click position color </translation>
    </message>
    <message>
        <source>Wakeup icon edge</source>
        <translation>Wakeup icon edge</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Wakeup position</source>
        <translation>Wakeup position</translation>
    </message>
    <message>
        <source>Wakeup hide amount</source>
        <translation>Wakeup hide amount</translation>
    </message>
    <message>
        <source>Disable window preview in taskbar</source>
        <translation>Disable window preview in taskbar</translation>
    </message>
    <message>
        <source>Device has to be restarted for this setting to take effect</source>
        <translation>Device has to be restarted for this setting to take effect</translation>
    </message>
    <message>
        <source>Use default left click in:</source>
        <translation>Use default left click in:</translation>
    </message>
    <message>
        <source>Hide popup when using default left click in:</source>
        <translation>Hide popup when using default left click in:</translation>
    </message>
    <message>
        <source>Standard mode</source>
        <translation>Standard mode</translation>
    </message>
    <message>
        <source>Fullscreen write mode</source>
        <translation>Fullscreen write mode</translation>
    </message>
    <message>
        <source>Popup display settings</source>
        <translation>Popup display settings</translation>
    </message>
    <message>
        <source>Icon size</source>
        <translation>Icon size</translation>
    </message>
    <message>
        <source>Displayed actions</source>
        <translation>Displayed actions</translation>
    </message>
    <message>
        <source>Initially displayed</source>
        <translation>Initially displayed</translation>
    </message>
</context>
<context>
    <name>Alarm</name>
    <message>
        <source>no message set</source>
        <translation>no message set</translation>
    </message>
</context>
<context>
    <name>AlarmActuatorPanel</name>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Stop alarm</source>
        <translation>Stop alarm</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>Time within which a second press stops the alarm</source>
        <translation>Time within which a second press stops the alarm</translation>
    </message>
</context>
<context>
    <name>AlarmSettings</name>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Volume of alarm sound</source>
        <translation>Volume of alarm sound</translation>
    </message>
    <message>
        <source>Use sound file</source>
        <translation>Use sound file</translation>
    </message>
    <message>
        <source>Used sound</source>
        <translation>Used sound</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continuous</translation>
    </message>
    <message>
        <source>Limited times</source>
        <translation>Limited times</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Repeats</translation>
    </message>
    <message>
        <source>Use message</source>
        <translation>Use message</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>AlarmWindow</name>
    <message>
        <source>Alarm window</source>
        <translation>Alarm window</translation>
    </message>
    <message>
        <source>Stop alarm</source>
        <translation>Stop alarm</translation>
    </message>
    <message>
        <source>Press again to stop</source>
        <translation>Press again to stop</translation>
    </message>
</context>
<context>
    <name>AllInOneActuatorPanel</name>
    <message>
        <source>All in one</source>
        <translation>All in one</translation>
    </message>
    <message>
        <source>All-in-one</source>
        <translation>All-in-one</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>Hotkey</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorite</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Communication</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source>Clear picture</source>
        <translation>Clear picture</translation>
    </message>
    <message>
        <source>Clear name</source>
        <translation>Clear name</translation>
    </message>
</context>
<context>
    <name>AnnouncingInputListener</name>
    <message>
        <source>Started listening input</source>
        <translation>Started listening input</translation>
    </message>
    <message>
        <source>Stopped listening input</source>
        <translation>Stopped listening input</translation>
    </message>
</context>
<context>
    <name>AppearanceSettings</name>
    <message>
        <source>Appearance settings</source>
        <translation>Appearance settings</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 lines</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Text color</translation>
    </message>
    <message>
        <source>Reset colors</source>
        <translation>Reset colors</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Could not create mutex.</source>
        <translation>Could not create mutex.</translation>
    </message>
    <message>
        <source>Application is already running.</source>
        <translation>Application is already running.</translation>
    </message>
    <message>
        <source>Startup minimized</source>
        <translation>Startup minimized</translation>
    </message>
    <message>
        <source>Press button &lt;identifier&gt;</source>
        <translation>Press button &lt;identifier&gt;</translation>
    </message>
    <message>
        <source>Perform &lt;function&gt; of button</source>
        <translation>Perform &lt;function&gt; of button</translation>
    </message>
    <message>
        <source>Use &lt;target&gt; of button funktion</source>
        <translation>Use &lt;target&gt; of button funktion</translation>
    </message>
</context>
<context>
    <name>AutoClicker</name>
    <message>
        <source>Release</source>
        <translation>Release</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>AutoClickerPage</name>
    <message>
        <source>Auto clicker</source>
        <translation>Auto clicker</translation>
    </message>
    <message>
        <source>Use auto clicker</source>
        <translation>Use auto clicker</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Hide advanced options</source>
        <translation>Hide advanced options</translation>
    </message>
    <message>
        <source>Show advanced options</source>
        <translation>Show advanced options</translation>
    </message>
</context>
<context>
    <name>BJCommandRows</name>
    <message>
        <source>Command</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>Command to be send to PerseoCmd.exe. This can be found from BJ Control software</source>
        <translation>Command to be send to PerseoCmd.exe. This can be found from BJ Control software</translation>
    </message>
</context>
<context>
    <name>BindableSlider</name>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Use global setting</source>
        <translation>Use global setting</translation>
    </message>
</context>
<context>
    <name>Button</name>
    <message>
        <source>Button</source>
        <translation>Button</translation>
    </message>
</context>
<context>
    <name>ButtonTitle</name>
    <message>
        <source>Remove button?</source>
        <translation>Remove button?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Press to rename this button</source>
        <translation>Press to rename this button</translation>
    </message>
    <message>
        <source>General settings for this button</source>
        <translation>General settings for this button</translation>
    </message>
    <message>
        <source>Remove this button</source>
        <translation>Remove this button</translation>
    </message>
</context>
<context>
    <name>ButtonsPage</name>
    <message>
        <source>New empty button</source>
        <translation>New empty button</translation>
    </message>
    <message>
        <source>Add button with no activating device</source>
        <translation>Add button with no activating device</translation>
    </message>
    <message>
        <source>Capturing input:</source>
        <translation>Capturing input:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Listen mouse buttons</source>
        <translation>Listen mouse buttons</translation>
    </message>
    <message>
        <source>Mouse buttons activate the switches</source>
        <translation>Mouse buttons activate the switches</translation>
    </message>
    <message>
        <source>Listen keyboard keys</source>
        <translation>Listen keyboard keys</translation>
    </message>
    <message>
        <source>Keyboard keys activate the switches</source>
        <translation>Keyboard keys activate the switches</translation>
    </message>
    <message>
        <source>Delays for new buttons</source>
        <translation>Delays for new buttons</translation>
    </message>
    <message>
        <source>Press delay</source>
        <translation>Press delay</translation>
    </message>
    <message>
        <source>Repeat delay</source>
        <translation>Repeat delay</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Scanning</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>First step delay</source>
        <translation>First step delay</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Repeats</translation>
    </message>
    <message>
        <source>Icon size</source>
        <translation>Icon size</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Iconsize in scanning</source>
        <translation>Iconsize in scanning</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Font size</translation>
    </message>
    <message>
        <source>points</source>
        <translation>points</translation>
    </message>
</context>
<context>
    <name>ButtonsPanel</name>
    <message>
        <source>Accept new buttons</source>
        <translation>Accept new buttons</translation>
    </message>
</context>
<context>
    <name>Calibration</name>
    <message>
        <source>Select a model and press start.</source>
        <translation>Select a model and press start.</translation>
    </message>
    <message>
        <source>Give a noise that should pass</source>
        <translation>Give a noise that should pass</translation>
    </message>
    <message>
        <source>Give a noise that should not pass</source>
        <translation>Give a noise that should not pass</translation>
    </message>
    <message>
        <source>Test %1/%2</source>
        <translation>Test %1/%2</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Start recording</translation>
    </message>
    <message>
        <source>Start automatic noise model calibration</source>
        <translation>Start automatic noise model calibration</translation>
    </message>
    <message>
        <source>Start recording a sample</source>
        <translation>Start recording a sample</translation>
    </message>
    <message>
        <source>Abort test</source>
        <translation>Abort test</translation>
    </message>
    <message>
        <source>Abort automatic noise model calibration</source>
        <translation>Abort automatic noise model calibration</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <source>Stop recording a sample</source>
        <translation>Stop recording a sample</translation>
    </message>
    <message>
        <source>Rerecord</source>
        <translation>Rerecord</translation>
    </message>
    <message>
        <source>Rerecord last sample</source>
        <translation>Rerecord last sample</translation>
    </message>
    <message>
        <source>Try to improve</source>
        <translation>Try to improve</translation>
    </message>
    <message>
        <source>Try to improve model with further samples</source>
        <translation>Try to improve model with further samples</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Use current settings</source>
        <translation>Use current settings</translation>
    </message>
    <message>
        <source>No voice detected. Redoing the test.</source>
        <translation>No voice detected. Redoing the test.</translation>
    </message>
    <message>
        <source>Error performing calibration.</source>
        <translation>Error performing calibration.</translation>
    </message>
    <message>
        <source>%1 of %2 tests passed. There were %3 false negatives and %4 false positives.</source>
        <translation>%1 of %2 tests passed. There were %3 false negatives and %4 false positives.</translation>
    </message>
</context>
<context>
    <name>CellFunctions</name>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
</context>
<context>
    <name>ClickMode</name>
    <message>
        <source>Left click</source>
        <translation>Left click</translation>
    </message>
    <message>
        <source>Double click</source>
        <translation>Double click</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Right click</translation>
    </message>
    <message>
        <source>Middle click</source>
        <translation>Middle click</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Hold</translation>
    </message>
    <message>
        <source>Wheel up</source>
        <translation>Wheel up</translation>
    </message>
    <message>
        <source>Wheel down</source>
        <translation>Wheel down</translation>
    </message>
    <message>
        <source>Clickable objects</source>
        <translation>Clickable objects</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Press</translation>
    </message>
    <message>
        <source>Wheel amnt</source>
        <translation>Wheel amnt</translation>
    </message>
    <message>
        <source>Notches that the wheel turns at a time</source>
        <translation>Notches that the wheel turns at a time</translation>
    </message>
</context>
<context>
    <name>ClickTypeModel</name>
    <message>
        <source>New action</source>
        <translation>New action</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Double</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Drag</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Scroll up</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Scroll down</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sleep</translation>
    </message>
    <message>
        <source>Switch program</source>
        <translation>Switch program</translation>
    </message>
    <message>
        <source>Toggle default click</source>
        <translation>Toggle default click</translation>
    </message>
    <message>
        <source>Open full screen</source>
        <translation>Open full screen</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>Hotkey</translation>
    </message>
    <message>
        <source>Center cursor</source>
        <translation>Center cursor</translation>
    </message>
</context>
<context>
    <name>ColorChooser</name>
    <message>
        <source>Choose a color</source>
        <translation>Choose a color</translation>
    </message>
</context>
<context>
    <name>ColorsPage</name>
    <message>
        <source>Scanning</source>
        <translation>Scanning</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Theme</translation>
    </message>
    <message>
        <source>Used color theme</source>
        <translation>Used color theme</translation>
    </message>
    <message>
        <source>Window color</source>
        <translation>Window color</translation>
    </message>
    <message>
        <source>Background color of the window</source>
        <translation>Background color of the window</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Fill color</translation>
    </message>
    <message>
        <source>Fill color of items</source>
        <translation>Fill color of items</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Text color</translation>
    </message>
    <message>
        <source>Color of text in windows</source>
        <translation>Color of text in windows</translation>
    </message>
    <message>
        <source>Target border color</source>
        <translation>Target border color</translation>
    </message>
    <message>
        <source>Border color of currently selected scanning target</source>
        <translation>Border color of currently selected scanning target</translation>
    </message>
    <message>
        <source>Target fill color </source>
        <translation>Target fill color </translation>
    </message>
    <message>
        <source>Fill color of currently selected scanning target</source>
        <translation>Fill color of currently selected scanning target</translation>
    </message>
    <message>
        <source>Target locked fill color </source>
        <translation>Target locked fill color </translation>
    </message>
    <message>
        <source>Color of currently targeted but not selected scanning item</source>
        <translation>Color of currently targeted but not selected scanning item</translation>
    </message>
    <message>
        <source>Category fill color </source>
        <translation>Category fill color </translation>
    </message>
    <message>
        <source>Fill of category item</source>
        <translation>Fill of category item</translation>
    </message>
</context>
<context>
    <name>CommunicatorActuatorPanel</name>
    <message>
        <source>Communicator</source>
        <translation>Communicator</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Communication</translation>
    </message>
    <message>
        <source>Remove text on speak</source>
        <translation>Remove text on speak</translation>
    </message>
    <message>
        <source>Show alarm button</source>
        <translation>Show alarm button</translation>
    </message>
</context>
<context>
    <name>Composer</name>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>ConfigDurationSlider</name>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>ConfirmRow</name>
    <message>
        <source>Accept</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ContentSettings</name>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Cursor, Select back</source>
        <translation>Cursor, Select back</translation>
    </message>
    <message>
        <source>Cursor, Select forward</source>
        <translation>Cursor, Select forward</translation>
    </message>
    <message>
        <source>Cursor, Select line</source>
        <translation>Cursor, Select line</translation>
    </message>
    <message>
        <source>Cursor, Clear selection</source>
        <translation>Cursor, Clear selection</translation>
    </message>
    <message>
        <source>Window, Cut</source>
        <translation>Window, Cut</translation>
    </message>
    <message>
        <source>Window, Copy</source>
        <translation>Window, Copy</translation>
    </message>
    <message>
        <source>Window, Paste</source>
        <translation>Window, Paste</translation>
    </message>
    <message>
        <source>Window, Undo</source>
        <translation>Window, Undo</translation>
    </message>
    <message>
        <source>Window, Redo</source>
        <translation>Window, Redo</translation>
    </message>
    <message>
        <source>Window, Maximize</source>
        <translation>Window, Maximize</translation>
    </message>
    <message>
        <source>Window, Minimize</source>
        <translation>Window, Minimize</translation>
    </message>
    <message>
        <source>Window, Restore</source>
        <translation>Window, Restore</translation>
    </message>
    <message>
        <source>Window, Close</source>
        <translation>Window, Close</translation>
    </message>
    <message>
        <source>Window, Show desktop</source>
        <translation>Window, Show desktop</translation>
    </message>
    <message>
        <source>Content settings</source>
        <translation>Content settings</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Speech</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Unicode</source>
        <translation>Unicode</translation>
    </message>
    <message>
        <source>Alt key</source>
        <translation>Alt key</translation>
    </message>
    <message>
        <source>Alt Unicode</source>
        <translation>Alt Unicode</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Speak</translation>
    </message>
    <message>
        <source>Keep open in communicator</source>
        <translation>Keep open in communicator</translation>
    </message>
</context>
<context>
    <name>CooldownSlider</name>
    <message>
        <source>Press cooldown</source>
        <translation>Press cooldown</translation>
    </message>
</context>
<context>
    <name>DeviceActuatorPanel</name>
    <message>
        <source>Devices</source>
        <translation>Devices</translation>
    </message>
    <message>
        <source>Environmental control</source>
        <translation>Environmental control</translation>
    </message>
</context>
<context>
    <name>DeviceCyclingWindow</name>
    <message>
        <source>Device cycles</source>
        <translation>Device cycles</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DeviceImageChooser</name>
    <message>
        <source>Device image</source>
        <translation>Device image</translation>
    </message>
</context>
<context>
    <name>DeviceList</name>
    <message>
        <source>Eldat</source>
        <translation>Eldat</translation>
    </message>
    <message>
        <source>Tellstick offline</source>
        <translation>Tellstick offline</translation>
    </message>
    <message>
        <source>Tellstick Live!</source>
        <translation>Tellstick Live!</translation>
    </message>
    <message>
        <source>BJ Control</source>
        <translation>BJ Control</translation>
    </message>
    <message>
        <source>IrTrans</source>
        <translation>IrTrans</translation>
    </message>
    <message>
        <source>HouseMate z-wave</source>
        <translation>HouseMate z-wave</translation>
    </message>
</context>
<context>
    <name>DevicePanel</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Authenticate</source>
        <translation>Authenticate</translation>
    </message>
</context>
<context>
    <name>DeviceRows</name>
    <message>
        <source>Closing..</source>
        <translation>Closing..</translation>
    </message>
    <message>
        <source>USB device name</source>
        <translation>USB device name</translation>
    </message>
    <message>
        <source>Device GUID</source>
        <translation>Device GUID</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Revision</translation>
    </message>
    <message>
        <source>S/N</source>
        <translation>S/N</translation>
    </message>
    <message>
        <source>Communication error</source>
        <translation>Communication error</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Closed</translation>
    </message>
</context>
<context>
    <name>DeviceSection</name>
    <message>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Find devices</source>
        <translation>Find devices</translation>
    </message>
    <message>
        <source>Seek available devices such as Easywave receiver or Tellstick</source>
        <translation>Seek available devices such as Easywave receiver or Tellstick</translation>
    </message>
    <message>
        <source>Closing..</source>
        <translation>Closing..</translation>
    </message>
    <message>
        <source>device mac</source>
        <translation>device mac</translation>
    </message>
    <message>
        <source>device address</source>
        <translation>device address</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>using</source>
        <translation>using</translation>
    </message>
</context>
<context>
    <name>DeviceSelection</name>
    <message>
        <source>Selection done</source>
        <translation>Selection done</translation>
    </message>
    <message>
        <source>Select devices</source>
        <translation>Select devices</translation>
    </message>
    <message>
        <source>Send signal</source>
        <translation>Send signal</translation>
    </message>
</context>
<context>
    <name>DurationSlider</name>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>DwellPopup</name>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
</context>
<context>
    <name>DwellTimes</name>
    <message>
        <source>Slowest</source>
        <translation>Slowest</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Fastest</translation>
    </message>
</context>
<context>
    <name>EldatDevice</name>
    <message>
        <source>Device not found</source>
        <translation>Device not found</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Any</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>No devices</translation>
    </message>
    <message>
        <source>Requested device not found.</source>
        <translation>Requested device not found.</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Exception</translation>
    </message>
    <message>
        <source>Device open</source>
        <translation>Device open</translation>
    </message>
</context>
<context>
    <name>EnvironmentPage</name>
    <message>
        <source>Housemate Z-Wave controller</source>
        <translation>Housemate Z-Wave controller</translation>
    </message>
    <message>
        <source>BJ Control</source>
        <translation>BJ Control</translation>
    </message>
    <message>
        <source>PerseoCmd.exe location:</source>
        <translation>PerseoCmd.exe location:</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Not set</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Set location of PerseoCmd.exe</source>
        <translation>Set location of PerseoCmd.exe</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Devices</translation>
    </message>
    <message>
        <source>Execute this device</source>
        <translation>Execute this device</translation>
    </message>
    <message>
        <source>No command available</source>
        <translation>No command available</translation>
    </message>
</context>
<context>
    <name>ExitCodeRows</name>
    <message>
        <source>Needs exit code</source>
        <translation>Needs exit code</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Show shut down</source>
        <translation>Show shut down</translation>
    </message>
</context>
<context>
    <name>FavoriteActuatorPanel</name>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Shortcut</translation>
    </message>
    <message>
        <source>Add some favorites</source>
        <translation>Add some favorites</translation>
    </message>
    <message>
        <source>Open favorites folder</source>
        <translation>Open favorites folder</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Choose a file</source>
        <translation>Choose a file</translation>
    </message>
</context>
<context>
    <name>FullScreenGrid</name>
    <message>
        <source>Communicator scanning</source>
        <translation>Communicator scanning</translation>
    </message>
</context>
<context>
    <name>FullScreenMode</name>
    <message>
        <source>Full screen</source>
        <translation>Full screen</translation>
    </message>
</context>
<context>
    <name>FullscreenPage</name>
    <message>
        <source>Vocabulary</source>
        <translation>Vocabulary</translation>
    </message>
    <message>
        <source>Vocabulary focusing</source>
        <translation>Vocabulary focusing</translation>
    </message>
    <message>
        <source>How fast unused words are removed from the vocabulary</source>
        <translation>How fast unused words are removed from the vocabulary</translation>
    </message>
    <message>
        <source>no focusing</source>
        <translation>no focusing</translation>
    </message>
    <message>
        <source>very slow</source>
        <translation>very slow</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>slow</translation>
    </message>
    <message>
        <source>average</source>
        <translation>average</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>fast</translation>
    </message>
    <message>
        <source>very fast</source>
        <translation>very fast</translation>
    </message>
    <message>
        <source>Focusing threshold</source>
        <translation>Focusing threshold</translation>
    </message>
    <message>
        <source>lines</source>
        <translation>lines</translation>
    </message>
    <message>
        <source>Number of lines that need to be spoken before unused words can be removed from vocabulary</source>
        <translation>Number of lines that need to be spoken before unused words can be removed from vocabulary</translation>
    </message>
    <message>
        <source>Edit phrases</source>
        <translation>Edit phrases</translation>
    </message>
    <message>
        <source>Edit available phrases</source>
        <translation>Edit available phrases</translation>
    </message>
    <message>
        <source>Reset vocabulary: </source>
        <translation>Reset vocabulary: </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>reset vocabulary</source>
        <translation>reset vocabulary</translation>
    </message>
    <message>
        <source>Reset fullscreen vocabulary</source>
        <translation>Reset fullscreen vocabulary</translation>
    </message>
    <message>
        <source>Fullscreen settings</source>
        <translation>Fullscreen settings</translation>
    </message>
    <message>
        <source>Remove text on speak</source>
        <translation>Remove text on speak</translation>
    </message>
    <message>
        <source>Press selects</source>
        <translation>Press selects</translation>
    </message>
    <message>
        <source>Fullscreen alarm</source>
        <translation>Fullscreen alarm</translation>
    </message>
    <message>
        <source>Show alarm button</source>
        <translation>Show alarm button</translation>
    </message>
</context>
<context>
    <name>GameControllers</name>
    <message>
        <source>DirectInput error</source>
        <translation>DirectInput error</translation>
    </message>
    <message>
        <source>An error ocurred.</source>
        <translation>An error ocurred.</translation>
    </message>
</context>
<context>
    <name>GatewayChooser</name>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Gateway which to send signal throught</source>
        <translation>Gateway which to send signal throught</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Delays</source>
        <translation>Delays</translation>
    </message>
    <message>
        <source>Press delay</source>
        <translation>Press delay</translation>
    </message>
    <message>
        <source>No repeats</source>
        <translation>No repeats</translation>
    </message>
    <message>
        <source>Repeat delay</source>
        <translation>Repeat delay</translation>
    </message>
    <message>
        <source>Press sound</source>
        <translation>Press sound</translation>
    </message>
    <message>
        <source>Sound when button is pressed</source>
        <translation>Sound when button is pressed</translation>
    </message>
    <message>
        <source>No sound</source>
        <translation>No sound</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>Typewriter</translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation>Hollow</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Used sound</source>
        <translation>Used sound</translation>
    </message>
    <message>
        <source>set</source>
        <translation>set</translation>
    </message>
    <message>
        <source>Set custom press sound for button</source>
        <translation>Set custom press sound for button</translation>
    </message>
    <message>
        <source>Press button</source>
        <translation>Press button</translation>
    </message>
    <message>
        <source>Use function</source>
        <translation>Use function</translation>
    </message>
    <message>
        <source>Activators</source>
        <translation>Activators</translation>
    </message>
</context>
<context>
    <name>GridSettings</name>
    <message>
        <source>Grid</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Spacing</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Long press selects key</source>
        <translation>Long press selects key</translation>
    </message>
    <message>
        <source>Long press changes scanning direction</source>
        <translation>Long press changes scanning direction</translation>
    </message>
</context>
<context>
    <name>GridStepping</name>
    <message>
        <source>Column</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Row</translation>
    </message>
</context>
<context>
    <name>HotKeyActuatorPanel</name>
    <message>
        <source>Hotkey</source>
        <translation>Hotkey</translation>
    </message>
    <message>
        <source>Name of the hotkey</source>
        <translation>Name of the hotkey</translation>
    </message>
    <message>
        <source>Add hotkey to scanning list</source>
        <translation>Add hotkey to scanning list</translation>
    </message>
</context>
<context>
    <name>HotkeyActionRows</name>
    <message>
        <source>Predefined</source>
        <translation>Predefined</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Modifiers</source>
        <translation>Modifiers</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Repeats</translation>
    </message>
</context>
<context>
    <name>HotkeyEditor</name>
    <message>
        <source>Preset hotkeys</source>
        <translation>Preset hotkeys</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Keypress to send.</source>
        <translation>Keypress to send.</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
</context>
<context>
    <name>HotkeysModel</name>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Show desktop</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Fullscreen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Escape</translation>
    </message>
    <message>
        <source>Close tab</source>
        <translation>Close tab</translation>
    </message>
    <message>
        <source>New tab</source>
        <translation>New tab</translation>
    </message>
    <message>
        <source>Undo close tab</source>
        <translation>Undo close tab</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Close window</translation>
    </message>
    <message>
        <source>Volume up</source>
        <translation>Volume up</translation>
    </message>
    <message>
        <source>VolumeUp</source>
        <translation>VolumeUp</translation>
    </message>
    <message>
        <source>Volume down</source>
        <translation>Volume down</translation>
    </message>
    <message>
        <source>VolumeDown</source>
        <translation>VolumeDown</translation>
    </message>
    <message>
        <source>Volume mute</source>
        <translation>Volume mute</translation>
    </message>
    <message>
        <source>VolumeMute</source>
        <translation>VolumeMute</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Play/Pause</translation>
    </message>
    <message>
        <source>MediaTogglePlayPause</source>
        <translation>MediaTogglePlayPause</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Open browser</source>
        <translation>Open browser</translation>
    </message>
    <message>
        <source>HomePage</source>
        <translation>HomePage</translation>
    </message>
    <message>
        <source>Open mail</source>
        <translation>Open mail</translation>
    </message>
    <message>
        <source>LaunchMail</source>
        <translation>LaunchMail</translation>
    </message>
    <message>
        <source>Window to left</source>
        <translation>Window to left</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Window to right</source>
        <translation>Window to right</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Window to up</source>
        <translation>Window to up</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Window to down</source>
        <translation>Window to down</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Magnifier</source>
        <translation>Magnifier</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Close magnifier</source>
        <translation>Close magnifier</translation>
    </message>
</context>
<context>
    <name>ImageStepDialog</name>
    <message>
        <source>Favorites</source>
        <translation>Favorites</translation>
    </message>
</context>
<context>
    <name>InfraredRows</name>
    <message>
        <source>Command</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>learnCommand</source>
        <translation>learnCommand</translation>
    </message>
    <message>
        <source>Learn an IR command</source>
        <translation>Learn an IR command</translation>
    </message>
    <message>
        <source>Has command</source>
        <translation>Has command</translation>
    </message>
</context>
<context>
    <name>InputRows</name>
    <message>
        <source>press selects</source>
        <translation>press selects</translation>
    </message>
    <message>
        <source>Uppercase mode</source>
        <translation>Uppercase mode</translation>
    </message>
    <message>
        <source>Launch in phrase mode</source>
        <translation>Launch in phrase mode</translation>
    </message>
</context>
<context>
    <name>KeyActivators</name>
    <message>
        <source>Keypress to send.</source>
        <translation>Keypress to send.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Remove this key</source>
        <translation>Remove this key</translation>
    </message>
</context>
<context>
    <name>KeyActuatorPanel</name>
    <message>
        <source>Key</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Keyboard</translation>
    </message>
</context>
<context>
    <name>KeyField</name>
    <message>
        <source>Press a key</source>
        <translation>Press a key</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Exclamation point</source>
        <translation>Exclamation point</translation>
    </message>
    <message>
        <source>Double quote</source>
        <translation>Double quote</translation>
    </message>
    <message>
        <source>Number sign</source>
        <translation>Number sign</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>Left parenthesis</translation>
    </message>
    <message>
        <source>Right parenthesis</source>
        <translation>Right parenthesis</translation>
    </message>
    <message>
        <source>Left bracket</source>
        <translation>Left bracket</translation>
    </message>
    <message>
        <source>Right bracket</source>
        <translation>Right bracket</translation>
    </message>
    <message>
        <source>Ascii circum</source>
        <translation>Ascii circum</translation>
    </message>
    <message>
        <source>Left quote</source>
        <translation>Left quote</translation>
    </message>
    <message>
        <source>Left brace</source>
        <translation>Left brace</translation>
    </message>
    <message>
        <source>Right brace</source>
        <translation>Right brace</translation>
    </message>
    <message>
        <source>Ascii tilde</source>
        <translation>Ascii tilde</translation>
    </message>
    <message>
        <source>No break space</source>
        <translation>No break space</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Escape</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>PageUp</source>
        <translation>PageUp</translation>
    </message>
    <message>
        <source>PageDown</source>
        <translation>PageDown</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>CapsLock</source>
        <translation>CapsLock</translation>
    </message>
    <message>
        <source>NumLock</source>
        <translation>NumLock</translation>
    </message>
    <message>
        <source>ScrollLock</source>
        <translation>ScrollLock</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Dollar</source>
        <translation>Dollar</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percent</translation>
    </message>
    <message>
        <source>Ampersand</source>
        <translation>Ampersand</translation>
    </message>
    <message>
        <source>Apostrophe</source>
        <translation>Apostrophe</translation>
    </message>
    <message>
        <source>Asterisk</source>
        <translation>Asterisk</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Comma</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>Slash</translation>
    </message>
    <message>
        <source>Colon</source>
        <translation>Colon</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Semicolon</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Less</translation>
    </message>
    <message>
        <source>Equal</source>
        <translation>Equal</translation>
    </message>
    <message>
        <source>Greater</source>
        <translation>Greater</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>At</source>
        <translation>At</translation>
    </message>
    <message>
        <source>Backslash</source>
        <translation>Backslash</translation>
    </message>
    <message>
        <source>Underscore</source>
        <translation>Underscore</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Bar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favorites</translation>
    </message>
    <message>
        <source>HomePage</source>
        <translation>HomePage</translation>
    </message>
    <message>
        <source>VolumeDown</source>
        <translation>VolumeDown</translation>
    </message>
    <message>
        <source>VolumeMute</source>
        <translation>VolumeMute</translation>
    </message>
    <message>
        <source>VolumeUp</source>
        <translation>VolumeUp</translation>
    </message>
    <message>
        <source>MediaPlay</source>
        <translation>MediaPlay</translation>
    </message>
    <message>
        <source>MediaStop</source>
        <translation>MediaStop</translation>
    </message>
    <message>
        <source>MediaPrevious</source>
        <translation>MediaPrevious</translation>
    </message>
    <message>
        <source>MediaNext</source>
        <translation>MediaNext</translation>
    </message>
    <message>
        <source>LaunchMail</source>
        <translation>LaunchMail</translation>
    </message>
    <message>
        <source>Backtab</source>
        <translation>Backtab</translation>
    </message>
    <message>
        <source>SysReq</source>
        <translation>SysReq</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>F13</source>
        <translation>F13</translation>
    </message>
    <message>
        <source>F14</source>
        <translation>F14</translation>
    </message>
    <message>
        <source>F15</source>
        <translation>F15</translation>
    </message>
    <message>
        <source>F16</source>
        <translation>F16</translation>
    </message>
    <message>
        <source>F17</source>
        <translation>F17</translation>
    </message>
    <message>
        <source>F18</source>
        <translation>F18</translation>
    </message>
    <message>
        <source>F19</source>
        <translation>F19</translation>
    </message>
    <message>
        <source>F20</source>
        <translation>F20</translation>
    </message>
    <message>
        <source>F21</source>
        <translation>F21</translation>
    </message>
    <message>
        <source>F22</source>
        <translation>F22</translation>
    </message>
    <message>
        <source>F23</source>
        <translation>F23</translation>
    </message>
    <message>
        <source>F24</source>
        <translation>F24</translation>
    </message>
    <message>
        <source>F25</source>
        <translation>F25</translation>
    </message>
    <message>
        <source>F26</source>
        <translation>F26</translation>
    </message>
    <message>
        <source>F27</source>
        <translation>F27</translation>
    </message>
    <message>
        <source>F28</source>
        <translation>F28</translation>
    </message>
    <message>
        <source>F29</source>
        <translation>F29</translation>
    </message>
    <message>
        <source>F30</source>
        <translation>F30</translation>
    </message>
    <message>
        <source>F31</source>
        <translation>F31</translation>
    </message>
    <message>
        <source>F32</source>
        <translation>F32</translation>
    </message>
    <message>
        <source>F33</source>
        <translation>F33</translation>
    </message>
    <message>
        <source>F34</source>
        <translation>F34</translation>
    </message>
    <message>
        <source>F35</source>
        <translation>F35</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>O</source>
        <translation>O</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>exclamdown</source>
        <translation>exclamdown</translation>
    </message>
    <message>
        <source>cent</source>
        <translation>cent</translation>
    </message>
    <message>
        <source>sterling</source>
        <translation>sterling</translation>
    </message>
    <message>
        <source>currency</source>
        <translation>currency</translation>
    </message>
    <message>
        <source>yen</source>
        <translation>yen</translation>
    </message>
    <message>
        <source>brokenbar</source>
        <translation>brokenbar</translation>
    </message>
    <message>
        <source>section</source>
        <translation>section</translation>
    </message>
    <message>
        <source>diaeresis</source>
        <translation>diaeresis</translation>
    </message>
    <message>
        <source>copyright</source>
        <translation>copyright</translation>
    </message>
    <message>
        <source>ordfeminine</source>
        <translation>ordfeminine</translation>
    </message>
    <message>
        <source>guillemotleft</source>
        <translation>guillemotleft</translation>
    </message>
    <message>
        <source>notsign</source>
        <translation>notsign</translation>
    </message>
    <message>
        <source>hyphen</source>
        <translation>hyphen</translation>
    </message>
    <message>
        <source>registered</source>
        <translation>registered</translation>
    </message>
    <message>
        <source>macron</source>
        <translation>macron</translation>
    </message>
    <message>
        <source>degree</source>
        <translation>degree</translation>
    </message>
    <message>
        <source>plusminus</source>
        <translation>plusminus</translation>
    </message>
    <message>
        <source>twosuperior</source>
        <translation>twosuperior</translation>
    </message>
    <message>
        <source>threesuperior</source>
        <translation>threesuperior</translation>
    </message>
    <message>
        <source>acute</source>
        <translation>acute</translation>
    </message>
    <message>
        <source>mu</source>
        <translation>mu</translation>
    </message>
    <message>
        <source>paragraph</source>
        <translation>paragraph</translation>
    </message>
    <message>
        <source>periodcentered</source>
        <translation>periodcentered</translation>
    </message>
    <message>
        <source>cedilla</source>
        <translation>cedilla</translation>
    </message>
    <message>
        <source>onesuperior</source>
        <translation>onesuperior</translation>
    </message>
    <message>
        <source>masculine</source>
        <translation>masculine</translation>
    </message>
    <message>
        <source>guillemotright</source>
        <translation>guillemotright</translation>
    </message>
    <message>
        <source>onequarter</source>
        <translation>onequarter</translation>
    </message>
    <message>
        <source>onehalf</source>
        <translation>onehalf</translation>
    </message>
    <message>
        <source>threequarters</source>
        <translation>threequarters</translation>
    </message>
    <message>
        <source>questiondown</source>
        <translation>questiondown</translation>
    </message>
    <message>
        <source>Agrave</source>
        <translation>Agrave</translation>
    </message>
    <message>
        <source>Aacute</source>
        <translation>Aacute</translation>
    </message>
    <message>
        <source>Acircumflex</source>
        <translation>Acircumflex</translation>
    </message>
    <message>
        <source>Atilde</source>
        <translation>Atilde</translation>
    </message>
    <message>
        <source>Adiaeresis</source>
        <translation>Adiaeresis</translation>
    </message>
    <message>
        <source>Aring</source>
        <translation>Aring</translation>
    </message>
    <message>
        <source>AE</source>
        <translation>AE</translation>
    </message>
    <message>
        <source>Ccedilla</source>
        <translation>Ccedilla</translation>
    </message>
    <message>
        <source>Egrave</source>
        <translation>Egrave</translation>
    </message>
    <message>
        <source>Eacute</source>
        <translation>Eacute</translation>
    </message>
    <message>
        <source>Ecircumflex</source>
        <translation>Ecircumflex</translation>
    </message>
    <message>
        <source>Ediaeresis</source>
        <translation>Ediaeresis</translation>
    </message>
    <message>
        <source>Igrave</source>
        <translation>Igrave</translation>
    </message>
    <message>
        <source>Iacute</source>
        <translation>Iacute</translation>
    </message>
    <message>
        <source>Icircumflex</source>
        <translation>Icircumflex</translation>
    </message>
    <message>
        <source>Idiaeresis</source>
        <translation>Idiaeresis</translation>
    </message>
    <message>
        <source>ETH</source>
        <translation>ETH</translation>
    </message>
    <message>
        <source>Ntilde</source>
        <translation>Ntilde</translation>
    </message>
    <message>
        <source>Ograve</source>
        <translation>Ograve</translation>
    </message>
    <message>
        <source>Oacute</source>
        <translation>Oacute</translation>
    </message>
    <message>
        <source>Ocircumflex</source>
        <translation>Ocircumflex</translation>
    </message>
    <message>
        <source>Otilde</source>
        <translation>Otilde</translation>
    </message>
    <message>
        <source>Odiaeresis</source>
        <translation>Odiaeresis</translation>
    </message>
    <message>
        <source>multiply</source>
        <translation>multiply</translation>
    </message>
    <message>
        <source>Ooblique</source>
        <translation>Ooblique</translation>
    </message>
    <message>
        <source>Ugrave</source>
        <translation>Ugrave</translation>
    </message>
    <message>
        <source>Uacute</source>
        <translation>Uacute</translation>
    </message>
    <message>
        <source>Ucircumflex</source>
        <translation>Ucircumflex</translation>
    </message>
    <message>
        <source>Udiaeresis</source>
        <translation>Udiaeresis</translation>
    </message>
    <message>
        <source>Yacute</source>
        <translation>Yacute</translation>
    </message>
    <message>
        <source>THORN</source>
        <translation>THORN</translation>
    </message>
    <message>
        <source>ssharp</source>
        <translation>ssharp</translation>
    </message>
    <message>
        <source>division</source>
        <translation>division</translation>
    </message>
    <message>
        <source>ydiaeresis</source>
        <translation>ydiaeresis</translation>
    </message>
    <message>
        <source>AltGr</source>
        <translation>AltGr</translation>
    </message>
    <message>
        <source>key</source>
        <translation>key</translation>
    </message>
    <message>
        <source>Codeinput</source>
        <translation>Codeinput</translation>
    </message>
    <message>
        <source>SingleCandidate</source>
        <translation>SingleCandidate</translation>
    </message>
    <message>
        <source>MultipleCandidate</source>
        <translation>MultipleCandidate</translation>
    </message>
    <message>
        <source>PreviousCandidate</source>
        <translation>PreviousCandidate</translation>
    </message>
    <message>
        <source>switch</source>
        <translation>switch</translation>
    </message>
    <message>
        <source>Kanji</source>
        <translation>Kanji</translation>
    </message>
    <message>
        <source>Muhenkan</source>
        <translation>Muhenkan</translation>
    </message>
    <message>
        <source>Henkan</source>
        <translation>Henkan</translation>
    </message>
    <message>
        <source>Romaji</source>
        <translation>Romaji</translation>
    </message>
    <message>
        <source>Hiragana</source>
        <translation>Hiragana</translation>
    </message>
    <message>
        <source>Katakana</source>
        <translation>Katakana</translation>
    </message>
    <message>
        <source>Zenkaku</source>
        <translation>Zenkaku</translation>
    </message>
    <message>
        <source>Hankaku</source>
        <translation>Hankaku</translation>
    </message>
    <message>
        <source>Touroku</source>
        <translation>Touroku</translation>
    </message>
    <message>
        <source>Massyo</source>
        <translation>Massyo</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>toggle</source>
        <translation>toggle</translation>
    </message>
    <message>
        <source>Hangul</source>
        <translation>Hangul</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Hanja</source>
        <translation>Hanja</translation>
    </message>
    <message>
        <source>Jamo</source>
        <translation>Jamo</translation>
    </message>
    <message>
        <source>Romaja</source>
        <translation>Romaja</translation>
    </message>
    <message>
        <source>Jeonja</source>
        <translation>Jeonja</translation>
    </message>
    <message>
        <source>Banja</source>
        <translation>Banja</translation>
    </message>
    <message>
        <source>PreHanja</source>
        <translation>PreHanja</translation>
    </message>
    <message>
        <source>PostHanja</source>
        <translation>PostHanja</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>Special</translation>
    </message>
    <message>
        <source>Grave</source>
        <translation>Grave</translation>
    </message>
    <message>
        <source>Acute</source>
        <translation>Acute</translation>
    </message>
    <message>
        <source>Circumflex</source>
        <translation>Circumflex</translation>
    </message>
    <message>
        <source>Tilde</source>
        <translation>Tilde</translation>
    </message>
    <message>
        <source>Macron</source>
        <translation>Macron</translation>
    </message>
    <message>
        <source>Breve</source>
        <translation>Breve</translation>
    </message>
    <message>
        <source>Abovedot</source>
        <translation>Abovedot</translation>
    </message>
    <message>
        <source>Diaeresis</source>
        <translation>Diaeresis</translation>
    </message>
    <message>
        <source>Abovering</source>
        <translation>Abovering</translation>
    </message>
    <message>
        <source>Doubleacute</source>
        <translation>Doubleacute</translation>
    </message>
    <message>
        <source>Caron</source>
        <translation>Caron</translation>
    </message>
    <message>
        <source>Cedilla</source>
        <translation>Cedilla</translation>
    </message>
    <message>
        <source>Ogonek</source>
        <translation>Ogonek</translation>
    </message>
    <message>
        <source>Iota</source>
        <translation>Iota</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Belowdot</source>
        <translation>Belowdot</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Hook</translation>
    </message>
    <message>
        <source>Horn</source>
        <translation>Horn</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>Stroke</translation>
    </message>
    <message>
        <source>Abovecomma</source>
        <translation>Abovecomma</translation>
    </message>
    <message>
        <source>Abovereversedcomma</source>
        <translation>Abovereversedcomma</translation>
    </message>
    <message>
        <source>Doublegrave</source>
        <translation>Doublegrave</translation>
    </message>
    <message>
        <source>Belowring</source>
        <translation>Belowring</translation>
    </message>
    <message>
        <source>Belowmacron</source>
        <translation>Belowmacron</translation>
    </message>
    <message>
        <source>Belowcircumflex</source>
        <translation>Belowcircumflex</translation>
    </message>
    <message>
        <source>Belowtilde</source>
        <translation>Belowtilde</translation>
    </message>
    <message>
        <source>Belowbreve</source>
        <translation>Belowbreve</translation>
    </message>
    <message>
        <source>Belowdiaeresis</source>
        <translation>Belowdiaeresis</translation>
    </message>
    <message>
        <source>Invertedbreve</source>
        <translation>Invertedbreve</translation>
    </message>
    <message>
        <source>Belowcomma</source>
        <translation>Belowcomma</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>e</source>
        <translation>e</translation>
    </message>
    <message>
        <source>i</source>
        <translation>i</translation>
    </message>
    <message>
        <source>o</source>
        <translation>o</translation>
    </message>
    <message>
        <source>u</source>
        <translation>u</translation>
    </message>
    <message>
        <source>Schwa</source>
        <translation>Schwa</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Greek</translation>
    </message>
    <message>
        <source>Lowline</source>
        <translation>Lowline</translation>
    </message>
    <message>
        <source>Aboveverticalline</source>
        <translation>Aboveverticalline</translation>
    </message>
    <message>
        <source>Belowverticalline</source>
        <translation>Belowverticalline</translation>
    </message>
    <message>
        <source>Longsolidusoverlay</source>
        <translation>Longsolidusoverlay</translation>
    </message>
    <message>
        <source>BassBoost</source>
        <translation>BassBoost</translation>
    </message>
    <message>
        <source>BassUp</source>
        <translation>BassUp</translation>
    </message>
    <message>
        <source>BassDown</source>
        <translation>BassDown</translation>
    </message>
    <message>
        <source>TrebleUp</source>
        <translation>TrebleUp</translation>
    </message>
    <message>
        <source>TrebleDown</source>
        <translation>TrebleDown</translation>
    </message>
    <message>
        <source>MediaRecord</source>
        <translation>MediaRecord</translation>
    </message>
    <message>
        <source>MediaPause</source>
        <translation>MediaPause</translation>
    </message>
    <message>
        <source>MediaTogglePlayPause</source>
        <translation>MediaTogglePlayPause</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Standby</translation>
    </message>
    <message>
        <source>OpenUrl</source>
        <translation>OpenUrl</translation>
    </message>
    <message>
        <source>LaunchMedia</source>
        <translation>LaunchMedia</translation>
    </message>
    <message>
        <source>Launch0</source>
        <translation>Launch0</translation>
    </message>
    <message>
        <source>Launch1</source>
        <translation>Launch1</translation>
    </message>
    <message>
        <source>Launch2</source>
        <translation>Launch2</translation>
    </message>
    <message>
        <source>Launch3</source>
        <translation>Launch3</translation>
    </message>
    <message>
        <source>Launch4</source>
        <translation>Launch4</translation>
    </message>
    <message>
        <source>Launch5</source>
        <translation>Launch5</translation>
    </message>
    <message>
        <source>Launch6</source>
        <translation>Launch6</translation>
    </message>
    <message>
        <source>Launch7</source>
        <translation>Launch7</translation>
    </message>
    <message>
        <source>Launch8</source>
        <translation>Launch8</translation>
    </message>
    <message>
        <source>Launch9</source>
        <translation>Launch9</translation>
    </message>
    <message>
        <source>LaunchA</source>
        <translation>LaunchA</translation>
    </message>
    <message>
        <source>LaunchB</source>
        <translation>LaunchB</translation>
    </message>
    <message>
        <source>LaunchC</source>
        <translation>LaunchC</translation>
    </message>
    <message>
        <source>LaunchD</source>
        <translation>LaunchD</translation>
    </message>
    <message>
        <source>LaunchE</source>
        <translation>LaunchE</translation>
    </message>
    <message>
        <source>LaunchF</source>
        <translation>LaunchF</translation>
    </message>
    <message>
        <source>MonBrightnessUp</source>
        <translation>MonBrightnessUp</translation>
    </message>
    <message>
        <source>MonBrightnessDown</source>
        <translation>MonBrightnessDown</translation>
    </message>
    <message>
        <source>KeyboardLightOnOff</source>
        <translation>KeyboardLightOnOff</translation>
    </message>
    <message>
        <source>KeyboardBrightnessUp</source>
        <translation>KeyboardBrightnessUp</translation>
    </message>
    <message>
        <source>KeyboardBrightnessDown</source>
        <translation>KeyboardBrightnessDown</translation>
    </message>
    <message>
        <source>PowerOff</source>
        <translation>PowerOff</translation>
    </message>
    <message>
        <source>WakeUp</source>
        <translation>WakeUp</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Eject</translation>
    </message>
    <message>
        <source>ScreenSaver</source>
        <translation>ScreenSaver</translation>
    </message>
    <message>
        <source>WWW</source>
        <translation>WWW</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>LightBulb</source>
        <translation>LightBulb</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>Shop</translation>
    </message>
    <message>
        <source>History</source>
        <translation>History</translation>
    </message>
    <message>
        <source>AddFavorite</source>
        <translation>AddFavorite</translation>
    </message>
    <message>
        <source>HotLinks</source>
        <translation>HotLinks</translation>
    </message>
    <message>
        <source>BrightnessAdjust</source>
        <translation>BrightnessAdjust</translation>
    </message>
    <message>
        <source>Finance</source>
        <translation>Finance</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Community</translation>
    </message>
    <message>
        <source>AudioRewind</source>
        <translation>AudioRewind</translation>
    </message>
    <message>
        <source>BackForward</source>
        <translation>BackForward</translation>
    </message>
    <message>
        <source>ApplicationLeft</source>
        <translation>ApplicationLeft</translation>
    </message>
    <message>
        <source>ApplicationRight</source>
        <translation>ApplicationRight</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Book</translation>
    </message>
    <message>
        <source>CD</source>
        <translation>CD</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>ToDoList</source>
        <translation>ToDoList</translation>
    </message>
    <message>
        <source>ClearGrab</source>
        <translation>ClearGrab</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>DOS</source>
        <translation>DOS</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Explorer</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>iTouch</source>
        <translation>iTouch</translation>
    </message>
    <message>
        <source>LogOff</source>
        <translation>LogOff</translation>
    </message>
    <message>
        <source>Market</source>
        <translation>Market</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Meeting</translation>
    </message>
    <message>
        <source>MenuKB</source>
        <translation>MenuKB</translation>
    </message>
    <message>
        <source>MenuPB</source>
        <translation>MenuPB</translation>
    </message>
    <message>
        <source>MySites</source>
        <translation>MySites</translation>
    </message>
    <message>
        <source>News</source>
        <translation>News</translation>
    </message>
    <message>
        <source>OfficeHome</source>
        <translation>OfficeHome</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>Reply</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>RotateWindows</source>
        <translation>RotateWindows</translation>
    </message>
    <message>
        <source>RotationPB</source>
        <translation>RotationPB</translation>
    </message>
    <message>
        <source>RotationKB</source>
        <translation>RotationKB</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Spell</source>
        <translation>Spell</translation>
    </message>
    <message>
        <source>SplitScreen</source>
        <translation>SplitScreen</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>TaskPane</source>
        <translation>TaskPane</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Travel</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Word</translation>
    </message>
    <message>
        <source>Xfer</source>
        <translation>Xfer</translation>
    </message>
    <message>
        <source>ZoomIn</source>
        <translation>ZoomIn</translation>
    </message>
    <message>
        <source>ZoomOut</source>
        <translation>ZoomOut</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Away</translation>
    </message>
    <message>
        <source>Messenger</source>
        <translation>Messenger</translation>
    </message>
    <message>
        <source>WebCam</source>
        <translation>WebCam</translation>
    </message>
    <message>
        <source>MailForward</source>
        <translation>MailForward</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Battery</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>WLAN</source>
        <translation>WLAN</translation>
    </message>
    <message>
        <source>UWB</source>
        <translation>UWB</translation>
    </message>
    <message>
        <source>AudioForward</source>
        <translation>AudioForward</translation>
    </message>
    <message>
        <source>AudioRepeat</source>
        <translation>AudioRepeat</translation>
    </message>
    <message>
        <source>AudioRandomPlay</source>
        <translation>AudioRandomPlay</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Subtitle</translation>
    </message>
    <message>
        <source>AudioCycleTrack</source>
        <translation>AudioCycleTrack</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>Hibernate</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>TopMenu</source>
        <translation>TopMenu</translation>
    </message>
    <message>
        <source>PowerDown</source>
        <translation>PowerDown</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Suspend</translation>
    </message>
    <message>
        <source>ContrastAdjust</source>
        <translation>ContrastAdjust</translation>
    </message>
    <message>
        <source>LaunchG</source>
        <translation>LaunchG</translation>
    </message>
    <message>
        <source>LaunchH</source>
        <translation>LaunchH</translation>
    </message>
    <message>
        <source>TouchpadToggle</source>
        <translation>TouchpadToggle</translation>
    </message>
    <message>
        <source>TouchpadOn</source>
        <translation>TouchpadOn</translation>
    </message>
    <message>
        <source>TouchpadOff</source>
        <translation>TouchpadOff</translation>
    </message>
    <message>
        <source>MicMute</source>
        <translation>MicMute</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>ChannelUp</source>
        <translation>ChannelUp</translation>
    </message>
    <message>
        <source>ChannelDown</source>
        <translation>ChannelDown</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>MicVolumeUp</source>
        <translation>MicVolumeUp</translation>
    </message>
    <message>
        <source>MicVolumeDown</source>
        <translation>MicVolumeDown</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>MediaLast</source>
        <translation>MediaLast</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Execute</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sleep</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Context1</source>
        <translation>Context1</translation>
    </message>
    <message>
        <source>Context2</source>
        <translation>Context2</translation>
    </message>
    <message>
        <source>Context3</source>
        <translation>Context3</translation>
    </message>
    <message>
        <source>Context4</source>
        <translation>Context4</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>Hangup</source>
        <translation>Hangup</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Flip</translation>
    </message>
    <message>
        <source>ToggleCallHangup</source>
        <translation>ToggleCallHangup</translation>
    </message>
    <message>
        <source>VoiceDial</source>
        <translation>VoiceDial</translation>
    </message>
    <message>
        <source>LastNumberRedial</source>
        <translation>LastNumberRedial</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>CameraFocus</source>
        <translation>CameraFocus</translation>
    </message>
</context>
<context>
    <name>KeyRows</name>
    <message>
        <source>Pick a character for %1</source>
        <translation>Pick a character for %1</translation>
    </message>
    <message>
        <source>Unicode characters</source>
        <translation>Unicode characters</translation>
    </message>
</context>
<context>
    <name>KeyWindow</name>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Key press</source>
        <translation>Key press</translation>
    </message>
</context>
<context>
    <name>KeyboardScanningMode</name>
    <message>
        <source>Scanning</source>
        <translation>Scanning</translation>
    </message>
    <message>
        <source>Long press</source>
        <translation>Long press</translation>
    </message>
</context>
<context>
    <name>KeyboardSteppingWindow</name>
    <message>
        <source>Keyboard scanning</source>
        <translation>Keyboard scanning</translation>
    </message>
</context>
<context>
    <name>LanguageChoice</name>
    <message>
        <source>Use English translation</source>
        <translation>Use English translation</translation>
    </message>
    <message>
        <source>Use French translation</source>
        <translation>Use French translation</translation>
    </message>
    <message>
        <source>Use German translation</source>
        <translation>Use German translation</translation>
    </message>
    <message>
        <source>Use Finnish translation</source>
        <translation>Use Finnish translation</translation>
    </message>
    <message>
        <source>Use Swedish translation</source>
        <translation>Use Swedish translation</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Restart required</translation>
    </message>
    <message>
        <source>Language change requires the application to be restarted. Shut down now?</source>
        <translation>Language change requires the application to be restarted. Shut down now?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>LanguageRows</name>
    <message>
        <source>Used layout</source>
        <translation>Used layout</translation>
    </message>
</context>
<context>
    <name>LanguageSelectRow</name>
    <message>
        <source>Used language</source>
        <translation>Used language</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnish</translation>
    </message>
    <message>
        <source>German</source>
        <translation>German</translation>
    </message>
    <message>
        <source>French</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Swedish</translation>
    </message>
</context>
<context>
    <name>LayoutChooser</name>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Choose, copy or edit keyboard layouts</source>
        <translation>Choose, copy or edit keyboard layouts</translation>
    </message>
</context>
<context>
    <name>LayoutEditor</name>
    <message>
        <source>Layout editting</source>
        <translation>Layout editting</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Remove?</source>
        <translation>Remove?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Remove item?</source>
        <translation>Remove item?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
</context>
<context>
    <name>LayoutEditorGridAppendItem</name>
    <message>
        <source>Add item</source>
        <translation>Add item</translation>
    </message>
</context>
<context>
    <name>LayoutEditorGridGroupItem</name>
    <message>
        <source>Upper text</source>
        <translation>Upper text</translation>
    </message>
    <message>
        <source>Lower text</source>
        <translation>Lower text</translation>
    </message>
</context>
<context>
    <name>LayoutEditorGridImageItem</name>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
</context>
<context>
    <name>LayoutEditorGridItemContainer</name>
    <message>
        <source>Move %1 back</source>
        <translation>Move %1 back</translation>
    </message>
    <message>
        <source>Move %1 forward</source>
        <translation>Move %1 forward</translation>
    </message>
    <message>
        <source>Add an item before %1</source>
        <translation>Add an item before %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Remove %1</translation>
    </message>
</context>
<context>
    <name>LayoutEditorGridPage</name>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>LayoutEditorGridTextItem</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>LayoutEditorList</name>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Delete %1</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Copy %1</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Edit %1</translation>
    </message>
</context>
<context>
    <name>LayoutEditorUnicodeTable</name>
    <message>
        <source>Unicode block</source>
        <translation>Unicode block</translation>
    </message>
</context>
<context>
    <name>LayoutsConfiguration</name>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
</context>
<context>
    <name>ListedTarget</name>
    <message>
        <source>Send signal</source>
        <translation>Send signal</translation>
    </message>
</context>
<context>
    <name>LiveDeviceRows</name>
    <message>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Device set up in TelldusLive</source>
        <translation>Device set up in TelldusLive</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The settings could not be saved. Check that there is room on the disk.</source>
        <translation>The settings could not be saved. Check that there is room on the disk.</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Close without saving</translation>
    </message>
</context>
<context>
    <name>ManualTest</name>
    <message>
        <source>Bounds</source>
        <translation>Bounds</translation>
    </message>
    <message>
        <source>Upper and lower bounds for accepted varianse. Tighter bounds mean more selective noie detection.</source>
        <translation>Upper and lower bounds for accepted varianse. Tighter bounds mean more selective noie detection.</translation>
    </message>
    <message>
        <source>Lower bound</source>
        <translation>Lower bound</translation>
    </message>
    <message>
        <source>Upper bound</source>
        <translation>Upper bound</translation>
    </message>
    <message>
        <source>Dist. cutoff</source>
        <translation>Dist. cutoff</translation>
    </message>
    <message>
        <source>Percentage of data that is allowed to be on single center in model. Lower is usually beter.</source>
        <translation>Percentage of data that is allowed to be on single center in model. Lower is usually beter.</translation>
    </message>
    <message>
        <source>variance: </source>
        <translation>variance: </translation>
    </message>
    <message>
        <source>Top center: </source>
        <translation>Top center: </translation>
    </message>
    <message>
        <source>Passes test: </source>
        <translation>Passes test: </translation>
    </message>
    <message>
        <source>Passes variance: </source>
        <translation>Passes variance: </translation>
    </message>
    <message>
        <source>Has data: </source>
        <translation>Has data: </translation>
    </message>
    <message>
        <source>Passes top center: </source>
        <translation>Passes top center: </translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MetaActuatorPanel</name>
    <message>
        <source>Meta commands</source>
        <translation>Meta commands</translation>
    </message>
    <message>
        <source>Commands for switch itself</source>
        <translation>Commands for switch itself</translation>
    </message>
    <message>
        <source>Pause noise switch</source>
        <translation>Pause noise switch</translation>
    </message>
    <message>
        <source>Resume using noise switch</source>
        <translation>Resume using noise switch</translation>
    </message>
    <message>
        <source>Resume input listening</source>
        <translation>Resume input listening</translation>
    </message>
    <message>
        <source>Pause input listening</source>
        <translation>Pause input listening</translation>
    </message>
    <message>
        <source>Mute program audio</source>
        <translation>Mute program audio</translation>
    </message>
    <message>
        <source>Unmute program audio</source>
        <translation>Unmute program audio</translation>
    </message>
    <message>
        <source>Put auto clicker to sleep</source>
        <translation>Put auto clicker to sleep</translation>
    </message>
    <message>
        <source>Wake auto clicker</source>
        <translation>Wake auto clicker</translation>
    </message>
    <message>
        <source>Center mouse</source>
        <translation>Center mouse</translation>
    </message>
    <message>
        <source>Use this</source>
        <translation>Use this</translation>
    </message>
</context>
<context>
    <name>MouseActivators</name>
    <message>
        <source>Listen left mouse button</source>
        <translation>Listen left mouse button</translation>
    </message>
    <message>
        <source>Listen middle mouse button</source>
        <translation>Listen middle mouse button</translation>
    </message>
    <message>
        <source>Listen right mouse button</source>
        <translation>Listen right mouse button</translation>
    </message>
</context>
<context>
    <name>MouseActuatorPanel</name>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
</context>
<context>
    <name>MouseGrids</name>
    <message>
        <source>Button click</source>
        <translation>Button click</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Wheel</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Move left</translation>
    </message>
    <message>
        <source>Additional functions</source>
        <translation>Additional functions</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Move right</translation>
    </message>
    <message>
        <source>Clickable objects</source>
        <translation>Clickable objects</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Window under cursor</source>
        <translation>Window under cursor</translation>
    </message>
    <message>
        <source>Single left click</source>
        <translation>Single left click</translation>
    </message>
    <message>
        <source>Double left click</source>
        <translation>Double left click</translation>
    </message>
    <message>
        <source>Single right click</source>
        <translation>Single right click</translation>
    </message>
    <message>
        <source>Middle click</source>
        <translation>Middle click</translation>
    </message>
    <message>
        <source>Press and hold</source>
        <translation>Press and hold</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Toggle desktop</source>
        <translation>Toggle desktop</translation>
    </message>
    <message>
        <source>Bring to front</source>
        <translation>Bring to front</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximize</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Release button</source>
        <translation>Release button</translation>
    </message>
</context>
<context>
    <name>MouseScanningMode</name>
    <message>
        <source>Scanning</source>
        <translation>Scanning</translation>
    </message>
    <message>
        <source>Fast speed</source>
        <translation>Fast speed</translation>
    </message>
    <message>
        <source>p/s</source>
        <translation>p/s</translation>
    </message>
    <message>
        <source>Full speed of the pointer</source>
        <translation>Full speed of the pointer</translation>
    </message>
    <message>
        <source>Slow speed</source>
        <translation>Slow speed</translation>
    </message>
    <message>
        <source>Speed of the pointer at the start of a move, and after a press at full speed</source>
        <translation>Speed of the pointer at the start of a move, and after a press at full speed</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Acceleration</translation>
    </message>
    <message>
        <source>How quickly the pointer reaches its full speed</source>
        <translation>How quickly the pointer reaches its full speed</translation>
    </message>
    <message>
        <source>Wheel delay</source>
        <translation>Wheel delay</translation>
    </message>
    <message>
        <source>Time between two notches of the wheel</source>
        <translation>Time between two notches of the wheel</translation>
    </message>
</context>
<context>
    <name>MouseSteppingWindow</name>
    <message>
        <source>Mouse scanning</source>
        <translation>Mouse scanning</translation>
    </message>
</context>
<context>
    <name>MoveMode</name>
    <message>
        <source>Move</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Pixels to the right with each press</source>
        <translation>Pixels to the right with each press</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Pixels upwards with each press</source>
        <translation>Pixels upwards with each press</translation>
    </message>
</context>
<context>
    <name>NewTargetRow</name>
    <message>
        <source>New device</source>
        <translation>New device</translation>
    </message>
    <message>
        <source>Type a name for the device</source>
        <translation>Type a name for the device</translation>
    </message>
    <message>
        <source>Name of the device</source>
        <translation>Name of the device</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Device type</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
</context>
<context>
    <name>NoiseActivators</name>
    <message>
        <source>No noise models. Train one in the noise recognition settings.</source>
        <translation>No noise models. Train one in the noise recognition settings.</translation>
    </message>
</context>
<context>
    <name>NoisePage</name>
    <message>
        <source>Noise recognition</source>
        <translation>Noise recognition</translation>
    </message>
    <message>
        <source>Unable to use noise recognition. Check that microphone exists.</source>
        <translation>Unable to use noise recognition. Check that microphone exists.</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensitivity</translation>
    </message>
    <message>
        <source>Noise sensitivity for starting detection</source>
        <translation>Noise sensitivity for starting detection</translation>
    </message>
    <message>
        <source>very high</source>
        <translation>very high</translation>
    </message>
    <message>
        <source>high</source>
        <translation>high</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>medium</translation>
    </message>
    <message>
        <source>low</source>
        <translation>low</translation>
    </message>
    <message>
        <source>Noise timeout</source>
        <translation>Noise timeout</translation>
    </message>
    <message>
        <source>Maximum length of one noise recording in recognition</source>
        <translation>Maximum length of one noise recording in recognition</translation>
    </message>
    <message>
        <source>Use failed recognition sound</source>
        <translation>Use failed recognition sound</translation>
    </message>
    <message>
        <source>Play failure sound when a noise isn&apos;t recognised</source>
        <translation>Play failure sound when a noise isn&apos;t recognised</translation>
    </message>
    <message>
        <source>Available models</source>
        <translation>Available models</translation>
    </message>
    <message>
        <source>Remove model</source>
        <translation>Remove model</translation>
    </message>
    <message>
        <source>Remove selected noise model</source>
        <translation>Remove selected noise model</translation>
    </message>
    <message>
        <source>Mode: </source>
        <translation>Mode: </translation>
    </message>
    <message>
        <source>Don&apos;t use</source>
        <translation>Don&apos;t use</translation>
    </message>
    <message>
        <source>Don&apos;t use noise recognition</source>
        <translation>Don&apos;t use noise recognition</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>Detect noise and activate buttons</source>
        <translation>Detect noise and activate buttons</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Test noise models</source>
        <translation>Test noise models</translation>
    </message>
    <message>
        <source>Train</source>
        <translation>Train</translation>
    </message>
    <message>
        <source>Train new noise model</source>
        <translation>Train new noise model</translation>
    </message>
    <message>
        <source>Test mode: </source>
        <translation>Test mode: </translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Perform automated calibration of noise model</source>
        <translation>Perform automated calibration of noise model</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Perform manual calibration of noise model</source>
        <translation>Perform manual calibration of noise model</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Recording</translation>
    </message>
</context>
<context>
    <name>NoticeScreen</name>
    <message>
        <source>Sorvane Switch</source>
        <translation>Sorvane Switch</translation>
    </message>
</context>
<context>
    <name>ObjectFindSettingsPanel</name>
    <message>
        <source>Object find settings</source>
        <translation>Object find settings</translation>
    </message>
    <message>
        <source>Object Delay</source>
        <translation>Object Delay</translation>
    </message>
    <message>
        <source>First step delay</source>
        <translation>First step delay</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Repeats</translation>
    </message>
    <message>
        <source>Instant mouse move</source>
        <translation>Instant mouse move</translation>
    </message>
    <message>
        <source>transit speed</source>
        <translation>transit speed</translation>
    </message>
    <message>
        <source>p/s</source>
        <translation>p/s</translation>
    </message>
    <message>
        <source>Screen regions</source>
        <translation>Screen regions</translation>
    </message>
    <message>
        <source>Pointer radius</source>
        <translation>Pointer radius</translation>
    </message>
    <message>
        <source>p</source>
        <translation>p</translation>
    </message>
    <message>
        <source>Pointer transparency</source>
        <translation>Pointer transparency</translation>
    </message>
    <message>
        <source>Pointer color</source>
        <translation>Pointer color</translation>
    </message>
    <message>
        <source>Brdr. width</source>
        <translation>Brdr. width</translation>
    </message>
    <message>
        <source>brdr. color</source>
        <translation>brdr. color</translation>
    </message>
</context>
<context>
    <name>Offline433Rows</name>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Type of the receiving device</source>
        <translation>Type of the receiving device</translation>
    </message>
    <message>
        <source>Code switch</source>
        <translation>Code switch</translation>
    </message>
    <message>
        <source>Selflearning switch</source>
        <translation>Selflearning switch</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Bell</translation>
    </message>
    <message>
        <source>House code</source>
        <translation>House code</translation>
    </message>
    <message>
        <source>Unit C.</source>
        <translation>Unit C.</translation>
    </message>
    <message>
        <source>Unitcode of the signal</source>
        <translation>Unitcode of the signal</translation>
    </message>
    <message>
        <source>House</source>
        <translation>House</translation>
    </message>
    <message>
        <source>Key code of the signal</source>
        <translation>Key code of the signal</translation>
    </message>
</context>
<context>
    <name>PhraseDraft</name>
    <message>
        <source>no valid translation</source>
        <translation>no valid translation</translation>
    </message>
    <message>
        <source>Enter text here</source>
        <translation>Enter text here</translation>
    </message>
</context>
<context>
    <name>PhraseEditor</name>
    <message>
        <source>Phrase editor</source>
        <translation>Phrase editor</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categories</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Clear image</source>
        <translation>Clear image</translation>
    </message>
    <message>
        <source>Phrases</source>
        <translation>Phrases</translation>
    </message>
    <message>
        <source>add</source>
        <translation>add</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>set categories</source>
        <translation>set categories</translation>
    </message>
    <message>
        <source>Remove from category</source>
        <translation>Remove from category</translation>
    </message>
    <message>
        <source>The phrases could not be saved.</source>
        <translation>The phrases could not be saved.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PointerPage</name>
    <message>
        <source>Pointer image</source>
        <translation>Pointer image</translation>
    </message>
    <message>
        <source>Use a pointer</source>
        <translation>Use a pointer</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Color </source>
        <translation>Color </translation>
    </message>
    <message>
        <source>Animate</source>
        <translation>Animate</translation>
    </message>
    <message>
        <source>Animation size</source>
        <translation>Animation size</translation>
    </message>
    <message>
        <source>Animation delay</source>
        <translation>Animation delay</translation>
    </message>
    <message>
        <source>Pointer guidelines</source>
        <translation>Pointer guidelines</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Switch moving</source>
        <translation>Switch moving</translation>
    </message>
    <message>
        <source>moving</source>
        <translation>moving</translation>
    </message>
    <message>
        <source>always</source>
        <translation>always</translation>
    </message>
    <message>
        <source>Line thickness</source>
        <translation>Line thickness</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparency</translation>
    </message>
</context>
<context>
    <name>PressFeedback</name>
    <message>
        <source>Typewriter</source>
        <translation>Typewriter</translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation>Hollow</translation>
    </message>
</context>
<context>
    <name>ProgramSettingsPage</name>
    <message>
        <source>User interface language</source>
        <translation>User interface language</translation>
    </message>
    <message>
        <source>Application launching</source>
        <translation>Application launching</translation>
    </message>
    <message>
        <source>Launch on Windows startup</source>
        <translation>Launch on Windows startup</translation>
    </message>
    <message>
        <source>Launch Sorvane Switch on windows startup</source>
        <translation>Launch Sorvane Switch on windows startup</translation>
    </message>
    <message>
        <source>Launch minimized</source>
        <translation>Launch minimized</translation>
    </message>
    <message>
        <source>Launch Sorvane Switch minimized</source>
        <translation>Launch Sorvane Switch minimized</translation>
    </message>
    <message>
        <source>Launch full screen</source>
        <translation>Launch full screen</translation>
    </message>
    <message>
        <source>Launch Sorvane Switch in fullscreen mode</source>
        <translation>Launch Sorvane Switch in fullscreen mode</translation>
    </message>
    <message>
        <source>Save options</source>
        <translation>Save options</translation>
    </message>
    <message>
        <source>Program version: %1</source>
        <translation>Program version: %1</translation>
    </message>
</context>
<context>
    <name>RadioRows</name>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Key code of the signal</source>
        <translation>Key code of the signal</translation>
    </message>
</context>
<context>
    <name>ReceiverPortRow</name>
    <message>
        <source>Used COM: </source>
        <translation>Used COM: </translation>
    </message>
    <message>
        <source>COM port of used Eldat Easywave USB stick</source>
        <translation>COM port of used Eldat Easywave USB stick</translation>
    </message>
</context>
<context>
    <name>RecordingButtons</name>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Start recording</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Stop recording</translation>
    </message>
</context>
<context>
    <name>RowScanner</name>
    <message>
        <source>row</source>
        <translation>row</translation>
    </message>
</context>
<context>
    <name>SaveOptions</name>
    <message>
        <source>Made backup with name:&lt;br&gt;</source>
        <translation>Made backup with name:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Failed to make backup</source>
        <translation>Failed to make backup</translation>
    </message>
    <message>
        <source>Open save folder</source>
        <translation>Open save folder</translation>
    </message>
    <message>
        <source>Open data save location</source>
        <translation>Open data save location</translation>
    </message>
    <message>
        <source>Make backup</source>
        <translation>Make backup</translation>
    </message>
    <message>
        <source>Make backup of current settings</source>
        <translation>Make backup of current settings</translation>
    </message>
    <message>
        <source>This will cause program to shut down</source>
        <translation>This will cause program to shut down</translation>
    </message>
    <message>
        <source>Load backup</source>
        <translation>Load backup</translation>
    </message>
    <message>
        <source>Load settings from backup file</source>
        <translation>Load settings from backup file</translation>
    </message>
</context>
<context>
    <name>SaveQuestion</name>
    <message>
        <source>Unsaved changes</source>
        <translation>Unsaved changes</translation>
    </message>
    <message>
        <source>There are unsaved changes in settings. Save them?
 You have %1 seconds to decide</source>
        <translation>There are unsaved changes in settings. Save them?
 You have %1 seconds to decide</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SavingScreen</name>
    <message>
        <source>Saving vocabulary</source>
        <translation>Saving vocabulary</translation>
    </message>
</context>
<context>
    <name>ScanningRows</name>
    <message>
        <source>Scanning</source>
        <translation>Scanning</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>Start delay</source>
        <translation>Start delay</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Repeats</translation>
    </message>
    <message>
        <source>Repress time</source>
        <translation>Repress time</translation>
    </message>
    <message>
        <source>Long press time</source>
        <translation>Long press time</translation>
    </message>
</context>
<context>
    <name>ScanningSettings</name>
    <message>
        <source>Font size</source>
        <translation>Font size</translation>
    </message>
    <message>
        <source>points</source>
        <translation>points</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>Start delay</source>
        <translation>Start delay</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Repeats</translation>
    </message>
</context>
<context>
    <name>SettingsPages</name>
    <message>
        <source>Program settings</source>
        <translation>Program settings</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Speech</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Pointer</translation>
    </message>
    <message>
        <source>Auto clicker</source>
        <translation>Auto clicker</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Buttons</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colors</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Fullscreen</translation>
    </message>
    <message>
        <source>Environment control</source>
        <translation>Environment control</translation>
    </message>
    <message>
        <source>Noise recognition</source>
        <translation>Noise recognition</translation>
    </message>
</context>
<context>
    <name>SingleKeyMode</name>
    <message>
        <source>Key</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Keypress to send.</source>
        <translation>Keypress to send.</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Show key information popup</source>
        <translation>Show key information popup</translation>
    </message>
    <message>
        <source>Key information popup grabs focus</source>
        <translation>Key information popup grabs focus</translation>
    </message>
</context>
<context>
    <name>SpeechPage</name>
    <message>
        <source>Voice</source>
        <translation>Voice</translation>
    </message>
    <message>
        <source>Program voice</source>
        <translation>Program voice</translation>
    </message>
    <message>
        <source>Voice used by the Switch</source>
        <translation>Voice used by the Switch</translation>
    </message>
    <message>
        <source>Volume level for program voice</source>
        <translation>Volume level for program voice</translation>
    </message>
    <message>
        <source>User voice</source>
        <translation>User voice</translation>
    </message>
    <message>
        <source>Voice of the user</source>
        <translation>Voice of the user</translation>
    </message>
    <message>
        <source>Volume level for user voice</source>
        <translation>Volume level for user voice</translation>
    </message>
    <message>
        <source>Speak when scanning</source>
        <translation>Speak when scanning</translation>
    </message>
    <message>
        <source>Speak on shortcut scanning</source>
        <translation>Speak on shortcut scanning</translation>
    </message>
    <message>
        <source>Speak shortcut name on scanning</source>
        <translation>Speak shortcut name on scanning</translation>
    </message>
    <message>
        <source>Speak on device scanning</source>
        <translation>Speak on device scanning</translation>
    </message>
    <message>
        <source>Speak device name on scanning</source>
        <translation>Speak device name on scanning</translation>
    </message>
    <message>
        <source>Speak on all-in-one scanning</source>
        <translation>Speak on all-in-one scanning</translation>
    </message>
    <message>
        <source>Speak target function name in all-in-one scanning</source>
        <translation>Speak target function name in all-in-one scanning</translation>
    </message>
    <message>
        <source>Speak on meta scanning</source>
        <translation>Speak on meta scanning</translation>
    </message>
    <message>
        <source>Speak target function name in meta scanning</source>
        <translation>Speak target function name in meta scanning</translation>
    </message>
    <message>
        <source>Speak on hot key scanning</source>
        <translation>Speak on hot key scanning</translation>
    </message>
    <message>
        <source>Speak hotkey name on scanning</source>
        <translation>Speak hotkey name on scanning</translation>
    </message>
    <message>
        <source>Speak on mouse scanning</source>
        <translation>Speak on mouse scanning</translation>
    </message>
    <message>
        <source>Speak item name on mouse scanning</source>
        <translation>Speak item name on mouse scanning</translation>
    </message>
    <message>
        <source>Speak on keyboard scanning</source>
        <translation>Speak on keyboard scanning</translation>
    </message>
    <message>
        <source>Speak item name on keyboard scannig</source>
        <translation>Speak item name on keyboard scannig</translation>
    </message>
    <message>
        <source>Speak on text scanning</source>
        <translation>Speak on text scanning</translation>
    </message>
    <message>
        <source>Speak item name on text scanning</source>
        <translation>Speak item name on text scanning</translation>
    </message>
    <message>
        <source>Speech in fullscreen mode</source>
        <translation>Speech in fullscreen mode</translation>
    </message>
    <message>
        <source>Speak button name on selection</source>
        <translation>Speak button name on selection</translation>
    </message>
    <message>
        <source>Speak button name when it is selected</source>
        <translation>Speak button name when it is selected</translation>
    </message>
    <message>
        <source>Speak on scanning</source>
        <translation>Speak on scanning</translation>
    </message>
    <message>
        <source>Speak button name on scanning</source>
        <translation>Speak button name on scanning</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Program version</source>
        <translation>Program version</translation>
    </message>
</context>
<context>
    <name>StepProgress</name>
    <message>
        <source>Scanning step</source>
        <translation>Scanning step</translation>
    </message>
</context>
<context>
    <name>Switch</name>
    <message>
        <source>Sound files (*.wav *.mp3)</source>
        <translation>Sound files (*.wav *.mp3)</translation>
    </message>
    <message>
        <source>Backup file (*.swbk)</source>
        <translation>Backup file (*.swbk)</translation>
    </message>
</context>
<context>
    <name>SwitchPanel</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Buttons</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Save changes</translation>
    </message>
</context>
<context>
    <name>TabletPointerWindow</name>
    <message>
        <source>Pointer overlay</source>
        <translation>Pointer overlay</translation>
    </message>
</context>
<context>
    <name>TargetActions</name>
    <message>
        <source>Use this</source>
        <translation>Use this</translation>
    </message>
    <message>
        <source>Clear picture</source>
        <translation>Clear picture</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
</context>
<context>
    <name>TargetEditor</name>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Send an ON signal</source>
        <translation>Send an ON signal</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Send an OFF signal</source>
        <translation>Send an OFF signal</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Bell</translation>
    </message>
    <message>
        <source>Send a BELL signal</source>
        <translation>Send a BELL signal</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>Learn</translation>
    </message>
    <message>
        <source>Send a LEARN signal</source>
        <translation>Send a LEARN signal</translation>
    </message>
    <message>
        <source>Name of the device</source>
        <translation>Name of the device</translation>
    </message>
    <message>
        <source>Remove device?</source>
        <translation>Remove device?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Remove device</source>
        <translation>Remove device</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>Cycles</translation>
    </message>
    <message>
        <source>How many times the command is send</source>
        <translation>How many times the command is send</translation>
    </message>
    <message>
        <source>Cycle period</source>
        <translation>Cycle period</translation>
    </message>
    <message>
        <source>Time between to commands if more than one cycle</source>
        <translation>Time between to commands if more than one cycle</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Functions</translation>
    </message>
</context>
<context>
    <name>TellstickAuthenticationDialog</name>
    <message>
        <source>Authenticate Tellstick %1</source>
        <translation>Authenticate Tellstick %1</translation>
    </message>
    <message>
        <source>Authentication needed at:</source>
        <translation>Authentication needed at:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Select One year, Auto renew acces and press Authorize.&lt;br&gt;When done, press Ok button below</source>
        <translation>Select One year, Auto renew acces and press Authorize.&lt;br&gt;When done, press Ok button below</translation>
    </message>
</context>
<context>
    <name>TextActuatorPanel</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Speak</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Type a new text</source>
        <translation>Type a new text</translation>
    </message>
    <message>
        <source>End with enter</source>
        <translation>End with enter</translation>
    </message>
    <message>
        <source>Add text to scanning list</source>
        <translation>Add text to scanning list</translation>
    </message>
</context>
<context>
    <name>TextStepDialog</name>
    <message>
        <source>Text strings</source>
        <translation>Text strings</translation>
    </message>
</context>
<context>
    <name>ThemeBox</name>
    <message>
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Console</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
</context>
<context>
    <name>Tooltips</name>
    <message>
        <source>How long scanning stays on each item</source>
        <translation>How long scanning stays on each item</translation>
    </message>
    <message>
        <source>Extra time added to first item in scanning</source>
        <translation>Extra time added to first item in scanning</translation>
    </message>
    <message>
        <source>Number of times scanning repeats before closing</source>
        <translation>Number of times scanning repeats before closing</translation>
    </message>
    <message>
        <source>Font size of scanning</source>
        <translation>Font size of scanning</translation>
    </message>
    <message>
        <source>Restore stepping settings to default</source>
        <translation>Restore stepping settings to default</translation>
    </message>
    <message>
        <source>How long button must be held for press to register</source>
        <translation>How long button must be held for press to register</translation>
    </message>
    <message>
        <source>How long button must be held for repeat press to happen</source>
        <translation>How long button must be held for repeat press to happen</translation>
    </message>
    <message>
        <source>Minimum time betwen two key presses. Does not affect stepping.</source>
        <translation>Minimum time betwen two key presses. Does not affect stepping.</translation>
    </message>
    <message>
        <source>Select item in fullscreen on mouse press instead of mouse release</source>
        <translation>Select item in fullscreen on mouse press instead of mouse release</translation>
    </message>
    <message>
        <source>Use only uppercase letters in fullscreen mode</source>
        <translation>Use only uppercase letters in fullscreen mode</translation>
    </message>
    <message>
        <source>Use phrase mode as starting state for fullscreen</source>
        <translation>Use phrase mode as starting state for fullscreen</translation>
    </message>
    <message>
        <source>How long button has to be held to perform a long press</source>
        <translation>How long button has to be held to perform a long press</translation>
    </message>
    <message>
        <source>Used key layout in fullscreen keyboard</source>
        <translation>Used key layout in fullscreen keyboard</translation>
    </message>
    <message>
        <source>Used keyboard locale in fullscreen keyboard</source>
        <translation>Used keyboard locale in fullscreen keyboard</translation>
    </message>
    <message>
        <source>Remove input text when it is spoken in fullscreen</source>
        <translation>Remove input text when it is spoken in fullscreen</translation>
    </message>
    <message>
        <source>Time when button presses reselect last key selected</source>
        <translation>Time when button presses reselect last key selected</translation>
    </message>
    <message>
        <source>Show alarm button in fullscreen mode</source>
        <translation>Show alarm button in fullscreen mode</translation>
    </message>
    <message>
        <source>Require the input field to contain only the exit code to exit fullscreen or acces its options</source>
        <translation>Require the input field to contain only the exit code to exit fullscreen or acces its options</translation>
    </message>
    <message>
        <source>Used exit code</source>
        <translation>Used exit code</translation>
    </message>
    <message>
        <source>Show button to sutdown the machine in fullscreen</source>
        <translation>Show button to sutdown the machine in fullscreen</translation>
    </message>
    <message>
        <source>Use sound file in alarm</source>
        <translation>Use sound file in alarm</translation>
    </message>
    <message>
        <source>Reset used alarm sound to default</source>
        <translation>Reset used alarm sound to default</translation>
    </message>
    <message>
        <source>Press to select a sound file used as alarm sound</source>
        <translation>Press to select a sound file used as alarm sound</translation>
    </message>
    <message>
        <source>Play alarm sound and message on loop</source>
        <translation>Play alarm sound and message on loop</translation>
    </message>
    <message>
        <source>Play alarm sound and message set amount of times</source>
        <translation>Play alarm sound and message set amount of times</translation>
    </message>
    <message>
        <source>Number of times alarm sound and message is played</source>
        <translation>Number of times alarm sound and message is played</translation>
    </message>
    <message>
        <source>Use message in alarm</source>
        <translation>Use message in alarm</translation>
    </message>
    <message>
        <source>Message spoken on alarm</source>
        <translation>Message spoken on alarm</translation>
    </message>
    <message>
        <source>Should item be in scanning</source>
        <translation>Should item be in scanning</translation>
    </message>
    <message>
        <source>Move this item towards begining of scanning</source>
        <translation>Move this item towards begining of scanning</translation>
    </message>
    <message>
        <source>Move this item towards end of scanning</source>
        <translation>Move this item towards end of scanning</translation>
    </message>
    <message>
        <source>Press to select image for this item</source>
        <translation>Press to select image for this item</translation>
    </message>
    <message>
        <source>Settings for scaning item</source>
        <translation>Settings for scaning item</translation>
    </message>
    <message>
        <source>Use shift-key modifier</source>
        <translation>Use shift-key modifier</translation>
    </message>
    <message>
        <source>Use control-key modifier</source>
        <translation>Use control-key modifier</translation>
    </message>
    <message>
        <source>Use alt-key modifier</source>
        <translation>Use alt-key modifier</translation>
    </message>
    <message>
        <source>Use winows-key modifier</source>
        <translation>Use winows-key modifier</translation>
    </message>
</context>
<context>
    <name>Training</name>
    <message>
        <source>Give new model name and press start</source>
        <translation>Give new model name and press start</translation>
    </message>
    <message>
        <source>Model name may only contain numbers, letters and _</source>
        <translation>Model name may only contain numbers, letters and _</translation>
    </message>
    <message>
        <source>Training in progress...</source>
        <translation>Training in progress...</translation>
    </message>
    <message>
        <source>Failed to start recording</source>
        <translation>Failed to start recording</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Name: </translation>
    </message>
    <message>
        <source>Name for new model. Accepts numbers, letters and _</source>
        <translation>Name for new model. Accepts numbers, letters and _</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>Abort noise model training</source>
        <translation>Abort noise model training</translation>
    </message>
    <message>
        <source>Training session %1/%2. Wait 30sec before continuing</source>
        <translation>Training session %1/%2. Wait 30sec before continuing</translation>
    </message>
    <message>
        <source>Not enought noise</source>
        <translation>Not enought noise</translation>
    </message>
    <message>
        <source>Not enought silence</source>
        <translation>Not enought silence</translation>
    </message>
    <message>
        <source>The model could not be saved</source>
        <translation>The model could not be saved</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>TransparencyError</name>
    <message>
        <source>An Aero theme must be used for this feature to work in Windows 7</source>
        <translation>An Aero theme must be used for this feature to work in Windows 7</translation>
    </message>
    <message>
        <source>
This message will close in 10 seconds</source>
        <translation>
This message will close in 10 seconds</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>TransparencyWarning</name>
    <message>
        <source>Why is this unavailable?</source>
        <translation>Why is this unavailable?</translation>
    </message>
</context>
<context>
    <name>Voice</name>
    <message>
        <source>Hello</source>
        <translation>Hello</translation>
    </message>
</context>
<context>
    <name>VoiceRows</name>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
</context>
<context>
    <name>WakeupWindow</name>
    <message>
        <source>Wakeup icon</source>
        <translation>Wakeup icon</translation>
    </message>
</context>
<context>
    <name>ZWaveBoxRows</name>
    <message>
        <source>Connection test</source>
        <translation>Connection test</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Add device</translation>
    </message>
    <message>
        <source>Remove device</source>
        <translation>Remove device</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>Include</translation>
    </message>
    <message>
        <source>Exclude</source>
        <translation>Exclude</translation>
    </message>
    <message>
        <source>Wakeup</source>
        <translation>Wakeup</translation>
    </message>
    <message>
        <source>starting</source>
        <translation>starting</translation>
    </message>
    <message>
        <source>successful</source>
        <translation>successful</translation>
    </message>
    <message>
        <source>failed, timeout</source>
        <translation>failed, timeout</translation>
    </message>
    <message>
        <source>failed, group was full</source>
        <translation>failed, group was full</translation>
    </message>
    <message>
        <source>failed, nothing detected</source>
        <translation>failed, nothing detected</translation>
    </message>
    <message>
        <source>failed, no connection</source>
        <translation>failed, no connection</translation>
    </message>
    <message>
        <source>failed, unknown command</source>
        <translation>failed, unknown command</translation>
    </message>
    <message>
        <source>failed, I/O error</source>
        <translation>failed, I/O error</translation>
    </message>
    <message>
        <source>failed, not valid target group</source>
        <translation>failed, not valid target group</translation>
    </message>
    <message>
        <source>Unknown command ID, </source>
        <translation>Unknown command ID, </translation>
    </message>
    <message>
        <source>Used port</source>
        <translation>Used port</translation>
    </message>
    <message>
        <source>Seeking transmiters. %1 tests remaining</source>
        <translation>Seeking transmiters. %1 tests remaining</translation>
    </message>
    <message>
        <source>Include ZCB</source>
        <translation>Include ZCB</translation>
    </message>
    <message>
        <source>Exclude ZCB</source>
        <translation>Exclude ZCB</translation>
    </message>
    <message>
        <source>Target group</source>
        <translation>Target group</translation>
    </message>
    <message>
        <source>Clear group</source>
        <translation>Clear group</translation>
    </message>
    <message>
        <source>Time remaining %1</source>
        <translation>Time remaining %1</translation>
    </message>
</context>
<context>
    <name>ZWaveRows</name>
    <message>
        <source>Send mode: </source>
        <translation>Send mode: </translation>
    </message>
    <message>
        <source>Association</source>
        <translation>Association</translation>
    </message>
    <message>
        <source>Use direct associations</source>
        <translation>Use direct associations</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Scene</translation>
    </message>
    <message>
        <source>Set scene</source>
        <translation>Set scene</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Used group</source>
        <translation>Used group</translation>
    </message>
</context>
<context>
    <name>defaults</name>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
</context>
</TS>
