// The static pages (guide, privacy, terms, support, tokushoho, delete-account) carry every
// interface language, one <article lang> each. This script shows the one named by `?lang=`
// (Japanese when it is missing or unknown), names the document in that language, marks it in the
// language links, and keeps it on the links to the other pages and back to the app. It runs in
// <head>, before the body is drawn, so the other languages never flash; without it every
// language stays readable, one after another.
(function () {
  'use strict';
  var LANGUAGES = ['ja', 'uz', 'en', 'ru', 'zh', 'vi', 'ne'];
  var asked = new URLSearchParams(window.location.search).get('lang');
  var lang = LANGUAGES.indexOf(asked) >= 0 ? asked : 'ja';
  var root = document.documentElement;
  root.lang = lang;
  root.setAttribute('data-show', lang);

  function sameSite(url) {
    return url.protocol === window.location.protocol && url.host === window.location.host;
  }

  function apply() {
    var article = document.getElementById(lang);
    if (article && article.getAttribute('data-title')) document.title = article.getAttribute('data-title');
    var choices = document.querySelectorAll('a[data-set-lang]');
    for (var i = 0; i < choices.length; i += 1) {
      var code = choices[i].getAttribute('data-set-lang');
      choices[i].setAttribute('href', '?lang=' + code);
      if (code === lang) choices[i].setAttribute('aria-current', 'true');
      else choices[i].removeAttribute('aria-current');
    }
    var links = document.querySelectorAll('a[href^="/"]');
    for (var j = 0; j < links.length; j += 1) {
      var url = new URL(links[j].getAttribute('href'), window.location.href);
      if (!sameSite(url)) continue;
      url.searchParams.set('lang', lang);
      // "#ru" only finds the Russian article for readers without this script.
      if (LANGUAGES.indexOf(url.hash.slice(1)) >= 0) url.hash = '';
      links[j].setAttribute('href', url.pathname + url.search + url.hash);
    }
  }

  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', apply);
  else apply();
})();
