#pragma once

// Pages a bank's page goes on to that the customer sees and types into, though their own
// document paints nothing. Each tells in its title once its field has the keys and a frame has
// shown it ("next:ready"), then what the field holds ("next:<value>").
namespace mobileSDK_UI::test {

// The field in a borderless frame of the page's own site ("/framed-field") on the default
// background.
inline constexpr const char* kFramedFieldPage = R"html(<html><head><title>next:</title></head>
<body style="margin:0"><iframe src="/framed-field" style="border:0;width:100%;height:120px"></iframe>
<script>addEventListener("message", event => document.title = event.data);</script></body></html>)html";
inline constexpr const char* kFramedField = R"html(<html><body style="margin:0"><input id="field" autofocus><script>
const field = document.getElementById("field");
field.onfocus = () => requestAnimationFrame(() => setTimeout(() => parent.postMessage("next:ready", "*")));
field.oninput = () => parent.postMessage("next:" + field.value, "*");
</script></body></html>)html";
// The field in a body drawn with no opacity at all.
inline constexpr const char* kSeeThroughPage = R"html(<html><head><title>next:</title></head>
<body style="opacity:0"><input id="field" autofocus><script>
const field = document.getElementById("field");
field.onfocus = () => requestAnimationFrame(() => setTimeout(() => document.title = "next:ready"));
field.oninput = () => document.title = "next:" + field.value;
</script></body></html>)html";

}  // namespace mobileSDK_UI::test
