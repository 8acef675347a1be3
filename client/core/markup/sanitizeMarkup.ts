// The one reviewed place where markup from a string becomes document nodes. The string is
// parsed into an inert document (nothing in it runs or loads), and only an allowlist of
// formatting elements and safe links is rebuilt, node by node, in the target document.

const KEEP = new Set(['p', 'br', 'b', 'strong', 'i', 'em', 'u', 's', 'small', 'sub', 'sup', 'span', 'ul', 'ol', 'li', 'h3', 'h4', 'blockquote', 'a']);
/** Elements whose content is never text for people: dropped with everything inside. */
const DROP = new Set(['script', 'style', 'template', 'iframe', 'object', 'embed', 'noscript', 'svg', 'math', 'head', 'title', 'textarea', 'select']);
const LINK_SCHEMES = new Set(['http:', 'https:', 'mailto:', 'tel:']);

export interface MarkupParser {
  parseFromString(text: string, type: 'text/html'): Document;
}

function safeHref(href: string | null): string | null {
  if (!href) return null;
  try {
    const url = new URL(href);
    return LINK_SCHEMES.has(url.protocol) ? url.href : null;
  } catch {
    return null;
  }
}

function rebuild(source: Node, target: Document, into: Node): void {
  for (const child of Array.from(source.childNodes)) {
    if (child.nodeType === 3) {
      into.appendChild(target.createTextNode(child.textContent ?? ''));
      continue;
    }
    if (child.nodeType !== 1) continue;
    const element = child as Element;
    const tag = element.tagName.toLowerCase();
    if (DROP.has(tag)) continue;
    if (!KEEP.has(tag)) {
      rebuild(element, target, into);
      continue;
    }
    const copy = target.createElement(tag);
    if (tag === 'a') {
      const href = safeHref(element.getAttribute('href'));
      if (href) {
        copy.setAttribute('href', href);
        copy.setAttribute('target', '_blank');
        copy.setAttribute('rel', 'noopener noreferrer');
      }
    }
    rebuild(element, target, copy);
    into.appendChild(copy);
  }
}

/** Formatting markup from outside (guides, server texts) as a fragment of safe nodes. */
export function sanitizeToFragment(markup: string, target: Document, parser: MarkupParser = new DOMParser()): DocumentFragment {
  const fragment = target.createDocumentFragment();
  const parsed = parser.parseFromString(`<!doctype html><html><body>${markup}</body></html>`, 'text/html');
  if (parsed.body) rebuild(parsed.body, target, fragment);
  return fragment;
}

/** Replaces an element's content with the sanitised form of the markup. */
export function setSanitizedMarkup(element: Element, markup: string, parser?: MarkupParser): void {
  element.replaceChildren(sanitizeToFragment(markup, element.ownerDocument, parser));
}
