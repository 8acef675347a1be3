export function MainFrame() {
  return (
    <div class="tenvo-frame" data-testid="main-frame">
      <header class="tenvo-frame__header">Tenvo</header>
      <main class="tenvo-frame__content" />
    </div>
  );
}
