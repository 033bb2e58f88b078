// Builds an element: its properties (className, type, textContent, ...) or, for names with a
// dash or "for", its attributes; then its children, texts or elements.
export function element(tag, properties = {}, ...children) {
  const made = document.createElement(tag);
  for (const [name, value] of Object.entries(properties)) {
    if (value === undefined || value === null) continue;
    if (name.includes("-") || name === "for" || name === "role") made.setAttribute(name, value);
    else made[name] = value;
  }
  made.append(...children.filter((child) => child !== null && child !== undefined));
  return made;
}

// A status line's words, with an optional button after them.
export function statusLine(className) {
  const words = element("span");
  const line = element("div", { className, role: "status", "aria-live": "polite" }, words);
  return {
    line,
    show(text, button = null) {
      words.textContent = text;
      line.replaceChildren(words, ...(button ? [" ", button] : []));
    },
  };
}
