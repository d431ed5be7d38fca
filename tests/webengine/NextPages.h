#pragma once

#include <string>

// Pages a bank's page goes on to that the customer sees and types into, though their own
// document paints nothing. Each tells in its title once its field has the keys and the document
// is on the screen ("next:ready"), then what the field holds ("next:<value>"). The engine keeps
// the page before on the screen for a document that paints nothing of its own until half a
// second of frames from its first has passed (`kOnScreen`: once the turn of the frame after that
// is done); a key typed earlier was typed into the page before.
namespace mobileSDK_UI::test {

// A script's promise `onScreen`, kept once its document is surely on the screen: in the turn after
// the frame that comes half a second of frames past its first.
inline constexpr const char* kOnScreen = R"js(const onScreen = new Promise(shown => requestAnimationFrame(() => {
  const first = performance.now();
  const frame = () => requestAnimationFrame(performance.now() - first < 500 ? frame : () => setTimeout(shown));
  frame();
}));
)js";

// The field in a borderless frame of the page's own site ("/framed-field") on the default
// background.
inline constexpr const char* kFramedFieldPage = R"html(<html><head><title>next:</title></head>
<body style="margin:0"><iframe src="/framed-field" style="border:0;width:100%;height:120px"></iframe>
<script>addEventListener("message", event => document.title = event.data);</script></body></html>)html";
inline const std::string kFramedField = std::string(R"html(<html><body style="margin:0"><input id="field" autofocus><script>
)html") + kOnScreen + R"html(const field = document.getElementById("field");
field.onfocus = () => onScreen.then(() => parent.postMessage("next:ready", "*"));
field.oninput = () => parent.postMessage("next:" + field.value, "*");
</script></body></html>)html";
// The field in a body drawn with no opacity at all.
inline const std::string kSeeThroughPage = std::string(R"html(<html><head><title>next:</title></head>
<body style="opacity:0"><input id="field" autofocus><script>
)html") + kOnScreen + R"html(const field = document.getElementById("field");
field.onfocus = () => onScreen.then(() => document.title = "next:ready");
field.oninput = () => document.title = "next:" + field.value;
</script></body></html>)html";

}  // namespace mobileSDK_UI::test
