// The guide's question filter: a search field over the questions of the language shown. It is
// hidden in the markup, so readers without scripts see the plain list of questions.
(function () {
  'use strict';

  function words(text) {
    return text.toLocaleLowerCase().split(/\s+/).filter(function (word) {
      return word.length > 0;
    });
  }

  function setUp(form) {
    var section = form.closest('section');
    var input = form.querySelector('input');
    if (!section || !input) return;
    var empty = section.querySelector('.faq-empty');
    var items = section.querySelectorAll('details.faq');
    form.hidden = false;
    form.addEventListener('submit', function (event) {
      event.preventDefault();
    });
    function filter() {
      var wanted = words(input.value);
      var shown = 0;
      for (var i = 0; i < items.length; i += 1) {
        var text = items[i].textContent.toLocaleLowerCase();
        var match = wanted.every(function (word) {
          return text.indexOf(word) >= 0;
        });
        items[i].hidden = !match;
        if (match) shown += 1;
        if (match && wanted.length > 0) items[i].open = true;
      }
      if (empty) empty.hidden = shown > 0;
    }
    input.addEventListener('input', filter);
    input.addEventListener('keydown', function (event) {
      if (event.key === 'Escape' && input.value !== '') {
        input.value = '';
        filter();
      }
    });
  }

  function start() {
    var forms = document.querySelectorAll('form.faq-filter');
    for (var i = 0; i < forms.length; i += 1) setUp(forms[i]);
  }

  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', start);
  else start();
})();
