// The shell bridge, injected at document start into the main frame of the shell's own pages.
//
//   window.__SHELL_BRIDGE__.invoke(cmd, args?) -> Promise
//       Sends `cmd` ("plugin:<module>|<command>") with `args` (an object) to the shell. Resolves
//       with the command's JSON answer; rejects with an Error whose message is the shell's text.
//   window.__SHELL_BRIDGE__.transformCallback(callback, once?) -> number
//   window.__SHELL_BRIDGE__.unregisterCallback(id)
//       A callback the shell may call later. A streaming command receives "__CHANNEL__:<id>"
//       inside its arguments; the shell then calls that callback with { index, message } for
//       each message (index 0, 1, 2, ...) and finally { end: true, index }, where index is the
//       number of messages sent before it. Event listeners get { event, id, payload }.
//   window.__SHELL_API__.core.invoke is the same invoke.
//
// The shell reaches the page only through the non-enumerable method named below, with the
// callback id and the payload as JSON text, so no payload is ever part of script text.
(() => {
  'use strict';
  if (window.location.origin !== '__OWN_ORIGIN__') return;
  if (Object.prototype.hasOwnProperty.call(window, '__SHELL_BRIDGE__')) return;
  const channel = window.webkit?.messageHandlers?.__HANDLER_NAME__;
  if (!channel) return;
  const post = channel.postMessage.bind(channel);
  const callbacks = new Map();
  let nextId = (crypto.getRandomValues(new Uint32Array(1))[0] % 0x7fffffff) + 1;

  const asError = (failure) => {
    if (failure instanceof Error) return failure;
    return new Error(typeof failure === 'string' ? failure : String(failure?.message ?? failure));
  };

  function invoke(cmd, args = {}) {
    let message;
    try {
      message = JSON.stringify({ cmd, args });
    } catch (failure) {
      return Promise.reject(new Error(`arguments cannot be sent: ${asError(failure).message}`));
    }
    return post(message).then(
      (answer) => (typeof answer === 'string' ? JSON.parse(answer) : null),
      (failure) => {
        throw asError(failure);
      },
    );
  }

  function transformCallback(callback, once = false) {
    const id = nextId;
    nextId = nextId >= 0x7fffffff ? 1 : nextId + 1;
    callbacks.set(id, { callback, once: Boolean(once) });
    return id;
  }

  function unregisterCallback(id) {
    callbacks.delete(id);
  }

  function deliver(id, payloadText) {
    const entry = callbacks.get(id);
    if (!entry) return false;
    if (entry.once) callbacks.delete(id);
    let payload;
    try {
      payload = JSON.parse(payloadText);
    } catch {
      return false;
    }
    try {
      entry.callback(payload);
    } catch (failure) {
      console.error('[shell] callback failed', failure);
    }
    return true;
  }

  const bridge = { invoke, transformCallback, unregisterCallback };
  Object.defineProperty(bridge, '__DELIVER_NAME__', { value: deliver, enumerable: false });
  Object.defineProperty(window, '__SHELL_BRIDGE__', { value: Object.freeze(bridge), enumerable: false });
  Object.defineProperty(window, '__SHELL_API__', {
    value: Object.freeze({ core: Object.freeze({ invoke }) }),
    enumerable: false,
  });
})();
