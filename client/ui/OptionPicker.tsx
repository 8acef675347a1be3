// A bottom sheet to choose one place option: a search field that narrows the list, the options
// with the current one marked, and, where allowed, a field for a value not in the list.
import { useEffect, useMemo, useRef, useState } from 'preact/hooks';
import type { InterfaceLanguage } from '../core/i18n/languages';
import { useMessagesArrival } from '../core/i18n/useMessages';
import { optionPickerText } from './optionPickerMessages';
import './optionPicker.css';

export interface PickerOption {
  readonly value: string;
  readonly label?: string;
  readonly icon?: string;
  readonly country?: string;
}

export interface OptionPickerProps {
  readonly title: string;
  readonly options: readonly (string | PickerOption)[];
  readonly selected?: string | null;
  readonly allowCustom?: boolean;
  readonly lang: InterfaceLanguage;
  readonly onSelect: (value: string) => void;
  readonly onClose: () => void;
}

const asOption = (option: string | PickerOption): Required<Pick<PickerOption, 'value' | 'label'>> & PickerOption =>
  typeof option === 'string' ? { value: option, label: option } : { ...option, label: option.label ?? option.value };

/** The options whose label or value holds the search text, any case. */
export function filterPickerOptions(options: readonly (string | PickerOption)[], search: string) {
  const needle = search.trim().toLowerCase();
  const all = options.map(asOption);
  return needle ? all.filter((o) => o.label.toLowerCase().includes(needle) || o.value.toLowerCase().includes(needle)) : all;
}

export function OptionPicker(props: OptionPickerProps) {
  const { lang } = props;
  useMessagesArrival();
  const [search, setSearch] = useState('');
  const [custom, setCustom] = useState('');
  const searchField = useRef<HTMLInputElement>(null);
  const shown = useMemo(() => filterPickerOptions(props.options, search), [props.options, search]);
  const current = (props.selected ?? '').toLowerCase();

  useEffect(() => {
    searchField.current?.focus();
    const onKey = (event: KeyboardEvent) => {
      if (event.key === 'Escape') {
        event.preventDefault();
        props.onClose();
      }
    };
    document.addEventListener('keydown', onKey);
    return () => document.removeEventListener('keydown', onKey);
  }, [props.onClose]);

  const chooseCustom = () => {
    const value = custom.trim();
    if (value) props.onSelect(value);
  };

  // Up and down move between the search field and the options.
  const moveFocus = (event: KeyboardEvent) => {
    if (event.key !== 'ArrowDown' && event.key !== 'ArrowUp') return;
    const sheet = event.currentTarget as HTMLElement;
    const stops = [searchField.current, ...sheet.querySelectorAll<HTMLElement>('.tenvo-picker__option')].filter((node): node is HTMLElement => node !== null);
    const at = stops.indexOf(document.activeElement as HTMLElement);
    const next = stops[Math.min(stops.length - 1, Math.max(0, at + (event.key === 'ArrowDown' ? 1 : -1)))];
    if (next) {
      event.preventDefault();
      next.focus();
    }
  };

  return (
    <div class="tenvo-picker" role="presentation" onClick={(event) => event.target === event.currentTarget && props.onClose()}>
      <section class="tenvo-picker__sheet" role="dialog" aria-modal="true" aria-labelledby="tenvo-picker-title" onKeyDown={moveFocus}>
        <header class="tenvo-picker__header">
          <h2 id="tenvo-picker-title">{props.title}</h2>
          <button type="button" class="tenvo-picker__close" aria-label={optionPickerText(lang, 'close')} onClick={props.onClose}>
            ×
          </button>
        </header>
        <input
          ref={searchField}
          class="tenvo-picker__search"
          type="search"
          value={search}
          placeholder={optionPickerText(lang, 'searchPlaceholder')}
          aria-label={optionPickerText(lang, 'searchPlaceholder')}
          onInput={(event) => setSearch(event.currentTarget.value)}
          onKeyDown={(event) => {
            const first = shown[0];
            if (event.key === 'Enter' && first) props.onSelect(first.value);
          }}
        />
        <ul class="tenvo-picker__list" role="listbox" aria-label={props.title}>
          {shown.map((option) => {
            const isCurrent = current !== '' && (option.value.toLowerCase() === current || option.label.toLowerCase() === current);
            return (
              <li key={option.value} role="option" aria-selected={isCurrent}>
                <button type="button" class={isCurrent ? 'tenvo-picker__option tenvo-picker__option--current' : 'tenvo-picker__option'} onClick={() => props.onSelect(option.value)}>
                  {option.icon ? <span class="tenvo-picker__icon" aria-hidden="true">{option.icon}</span> : null}
                  <span class="tenvo-picker__label">{option.label}</span>
                  {option.country ? <span class="tenvo-picker__country">{option.country}</span> : null}
                  {isCurrent ? <span class="tenvo-picker__mark">{optionPickerText(lang, 'selected')}</span> : null}
                </button>
              </li>
            );
          })}
        </ul>
        {shown.length === 0 ? <p class="tenvo-picker__empty">{optionPickerText(lang, 'noItems')}</p> : null}
        {props.allowCustom ? (
          <div class="tenvo-picker__custom">
            <label class="tenvo-picker__custom-heading" for="tenvo-picker-custom">
              {optionPickerText(lang, 'customHeading')}
            </label>
            <div class="tenvo-picker__custom-row">
              <input
                id="tenvo-picker-custom"
                type="text"
                value={custom}
                placeholder={optionPickerText(lang, 'customPlaceholder')}
                onInput={(event) => setCustom(event.currentTarget.value)}
                onKeyDown={(event) => event.key === 'Enter' && chooseCustom()}
              />
              <button type="button" disabled={custom.trim() === ''} onClick={chooseCustom}>
                {optionPickerText(lang, 'select')}
              </button>
            </div>
          </div>
        ) : null}
      </section>
    </div>
  );
}
