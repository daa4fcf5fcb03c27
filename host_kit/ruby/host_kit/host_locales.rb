# The host's texts in its two user-interface languages: the menu bar, the shortcut
# list that Sketchup.get_shortcuts gives, and the LanguageHandler string table from
# English texts to the language's own.
#
# Menu descriptions as HostSim.build_menu takes them: :separator, [text, id],
# [text, id, {checked:, grayed:, disabled:}] or [text, [items...]]. A shortcut is a key
# text (words joined by "+"), a TAB and the menu path: the menu texts from the top
# level down, each without its "&" characters and without its TAB part, joined by "/".
module HostSim
  module Locales
    # An item text longer than 256 UTF-16 units, its shortcut text beyond that length.
    LONG_ENGLISH = ("&Quantity report of every component, group, face and edge in the model, " \
                    "with the totals per layer, per material and per scene, the areas of the " \
                    "faces in square metres and the lengths of the edges in metres, written " \
                    "to a spreadsheet for cost estimates and checked against the last saved " \
                    "report of the same model").freeze
    LONG_GERMAN = ("&Mengenbericht über alle Komponenten, Gruppen, Flächen und Kanten des Modells, " \
                   "mit den Summen je Ebene, je Material und je Szene, den Flächeninhalten in " \
                   "Quadratmetern und den Kantenlängen in Metern, geschrieben in eine Tabelle für " \
                   "Kostenschätzungen und verglichen mit dem zuletzt gespeicherten Bericht " \
                   "desselben Modells").freeze

    ENGLISH_MENU = [
      ["&File", [["&New\tCtrl+N", 57600], ["&Open...\tCtrl+O", 57601], ["&Save\tCtrl+S", 57603],
                 ["Save &As...\tCtrl+Shift+S", 57604], :separator,
                 ["&Export", [["&3D Model...", 21236], ["&2D Graphic...", 21237]]], :separator,
                 ["E&xit", 57665]]],
      ["&Edit", [["&Undo\tAlt+Backspace", 57643], ["&Redo\tCtrl+Y", 57644], :separator,
                 ["Cu&t\tShift+Delete", 57635], ["&Copy\tCtrl+C", 57634], ["&Paste\tCtrl+V", 57637],
                 ["&Delete\tDelete", 21021], :separator, ["Select &All\tCtrl+A", 21101]]],
      ["&View", [["&Toolbars...", 21460], ["&Hidden Geometry", 21154, { checked: true }],
                 ["Sha&dows && Fog\tAlt+D", 21155],
                 ["&Animation", [["&Add Scene", 21162], ["&Play", 21163, { grayed: true }]]]]],
      ["&Camera", [["Zoom &In\tCtrl++", 21020], ["Zoom &Out\tCtrl+-", 21019],
                   ["Zoom &Extents\tCtrl+Shift+E", 21029]]],
      ["&Draw", [["&Line\tL", 21031], ["&Rectangle\tR", 21032]]],
      ["&Tools", [["&Select\tSpace", 21040], ["&Eraser\tE", 21041]]],
      ["&Window", [["&Model Info", 21014], ["&Entity Info", 21015], ["Ma&terials", 21016],
                   ["&Components", 21017], ["&Styles", 21018], ["&Layers", 21022],
                   ["&Outliner", 21023], ["Sce&nes", 21024], ["S&hadows", 21025], ["&Fog", 21026],
                   ["Match &Photo", 21027], ["Soften Ed&ges", 21028], ["&Instructor", 21030],
                   :separator, ["Hide &Dialogs", 21926]]],
      ["E&xtensions", [["#{LONG_ENGLISH}\tCtrl+Alt+R", 23001]]],
      ["&Help", [["&Help Center\tF1", 21924], ["&About", 57664]]],
    ].freeze

    GERMAN_MENU = [
      ["&Datei", [["&Neu\tStrg+N", 57600], ["Ö&ffnen...\tStrg+O", 57601],
                  ["&Speichern\tStrg+S", 57603], ["Speichern &unter...\tStrg+Umschalt+S", 57604],
                  :separator,
                  ["&Exportieren", [["&3D-Modell...", 21236], ["&2D-Grafik...", 21237]]],
                  :separator, ["&Beenden", 57665]]],
      ["&Bearbeiten", [["&Rückgängig\tAlt+Rücktaste", 57643], ["&Wiederholen\tStrg+Y", 57644],
                       :separator, ["&Ausschneiden\tUmschalt+Entf", 57635],
                       ["&Kopieren\tStrg+C", 57634], ["&Einfügen\tStrg+V", 57637],
                       ["&Löschen\tEntf", 21021], :separator,
                       ["&Alles auswählen\tStrg+A", 21101]]],
      ["&Ansicht", [["&Symbolleisten...", 21460], ["&Verdeckte Geometrie", 21154, { checked: true }],
                    ["Scha&tten && Nebel\tAlt+D", 21155],
                    ["&Animation", [["Szene &hinzufügen", 21162], ["&Abspielen", 21163, { grayed: true }]]]]],
      ["&Kamera", [["&Vergrößern\tStrg++", 21020], ["Ver&kleinern\tStrg+-", 21019],
                   ["&Dimensionen zoomen\tStrg+Umschalt+E", 21029]]],
      ["&Zeichnen", [["&Linie\tL", 21031], ["&Rechteck\tR", 21032]]],
      ["&Tools", [["&Auswählen\tLeertaste", 21040], ["&Radiergummi\tE", 21041]]],
      ["&Fenster", [["&Modellinformationen", 21014], ["&Elementinformationen", 21015],
                    ["Ma&terialien", 21016], ["&Komponenten", 21017], ["&Stile", 21018],
                    ["E&benen", 21022], ["&Gliederung", 21023], ["Sze&nen", 21024],
                    ["Sc&hatten", 21025], ["Ne&bel", 21026], ["Foto &abgleichen", 21027],
                    ["Kanten a&bmildern", 21028], ["K&ursleiter", 21030], :separator,
                    ["&Dialogfelder ausblenden", 21926]]],
      ["E&rweiterungen", [["#{LONG_GERMAN}\tStrg+Alt+R", 23001]]],
      ["&Hilfe", [["&Hilfe-Center\tF1", 21924], ["Ü&ber", 57664]]],
    ].freeze

    # In the same order in both languages, entry by entry the same key and command. The
    # path of the "&&" item has both "&" removed; a path may name a submenu.
    ENGLISH_SHORTCUTS = [
      "Ctrl+N\tFile/New", "Ctrl+O\tFile/Open...", "Ctrl+S\tFile/Save",
      "Ctrl+Shift+S\tFile/Save As...", "Ctrl+Alt+Shift+G\tFile/Export/2D Graphic...",
      "Alt+Backspace\tEdit/Undo", "Ctrl+Y\tEdit/Redo", "Shift+Delete\tEdit/Cut",
      "Ctrl+C\tEdit/Copy", "Ctrl+V\tEdit/Paste", "Delete\tEdit/Delete", "Ctrl+A\tEdit/Select All",
      "Alt+D\tView/Shadows  Fog", "Ctrl+Shift+A\tView/Animation", "Shift+A\tView/Animation/Add Scene",
      "Ctrl++\tCamera/Zoom In", "Ctrl+-\tCamera/Zoom Out", "Ctrl+Shift+E\tCamera/Zoom Extents",
      "Shift+F\tWindow/Fog", "Ctrl+Shift+D\tWindow/Hide Dialogs",
      "Ctrl+Alt+R\tExtensions/#{LONG_ENGLISH.delete('&')}", "F1\tHelp/Help Center",
      # Edge entries (EDGE_SHORTCUTS):
      "Ctrl+Q", "Ctrl+K\tFile/Export/Not There",
    ].freeze

    GERMAN_SHORTCUTS = [
      "Strg+N\tDatei/Neu", "Strg+O\tDatei/Öffnen...", "Strg+S\tDatei/Speichern",
      "Strg+Umschalt+S\tDatei/Speichern unter...", "Strg+Alt+Umschalt+G\tDatei/Exportieren/2D-Grafik...",
      "Alt+Rücktaste\tBearbeiten/Rückgängig", "Strg+Y\tBearbeiten/Wiederholen",
      "Umschalt+Entf\tBearbeiten/Ausschneiden", "Strg+C\tBearbeiten/Kopieren",
      "Strg+V\tBearbeiten/Einfügen", "Entf\tBearbeiten/Löschen", "Strg+A\tBearbeiten/Alles auswählen",
      "Alt+D\tAnsicht/Schatten  Nebel", "Strg+Umschalt+A\tAnsicht/Animation",
      "Umschalt+A\tAnsicht/Animation/Szene hinzufügen",
      "Strg++\tKamera/Vergrößern", "Strg+-\tKamera/Verkleinern",
      "Strg+Umschalt+E\tKamera/Dimensionen zoomen",
      "Umschalt+F\tFenster/Nebel", "Strg+Umschalt+D\tFenster/Dialogfelder ausblenden",
      "Strg+Alt+R\tErweiterungen/#{LONG_GERMAN.delete('&')}", "F1\tHilfe/Hilfe-Center",
      "Strg+Q", "Strg+K\tDatei/Exportieren/Nicht vorhanden",
    ].freeze

    # Entries that deliberately lead to no menu item: one without a TAB, one whose path
    # the menu lacks.
    EDGE_SHORTCUTS = {
      english: ["Ctrl+Q", "Ctrl+K\tFile/Export/Not There"],
      german: ["Strg+Q", "Strg+K\tDatei/Exportieren/Nicht vorhanden"],
    }.freeze

    # The captions of the host's own dialogs, in English.
    DIALOG_CAPTIONS = ["Model Info", "Entity Info", "Materials", "Components", "Styles", "Layers",
                       "Outliner", "Scenes", "Shadow Settings", "Fog", "Match Photo",
                       "Soften Edges", "Instructor"].freeze

    # English => German. Menu texts are here as the menu shows them ("&&" shows as "&").
    # The menu item "Delete" is not here: the English word "Delete" is the key's name,
    # whose German text is "Entf".
    GERMAN_STRINGS = {
      # key words
      "Ctrl" => "Strg", "Shift" => "Umschalt", "Alt" => "Alt", "Backspace" => "Rücktaste",
      "Delete" => "Entf",
      # dialog captions
      "Model Info" => "Modellinformationen", "Entity Info" => "Elementinformationen",
      "Materials" => "Materialien", "Components" => "Komponenten", "Styles" => "Stile",
      "Layers" => "Ebenen", "Outliner" => "Gliederung", "Scenes" => "Szenen",
      "Shadow Settings" => "Schatteneinstellungen", "Fog" => "Nebel", "Match Photo" => "Foto abgleichen",
      "Soften Edges" => "Kanten abmildern", "Instructor" => "Kursleiter",
      # menu texts
      "File" => "Datei", "New" => "Neu", "Open..." => "Öffnen...", "Save" => "Speichern",
      "Save As..." => "Speichern unter...", "Export" => "Exportieren", "3D Model..." => "3D-Modell...",
      "2D Graphic..." => "2D-Grafik...", "Exit" => "Beenden", "Edit" => "Bearbeiten",
      "Undo" => "Rückgängig", "Redo" => "Wiederholen", "Cut" => "Ausschneiden", "Copy" => "Kopieren",
      "Paste" => "Einfügen", "Select All" => "Alles auswählen", "View" => "Ansicht",
      "Toolbars..." => "Symbolleisten...", "Hidden Geometry" => "Verdeckte Geometrie",
      "Shadows & Fog" => "Schatten & Nebel", "Animation" => "Animation", "Add Scene" => "Szene hinzufügen",
      "Play" => "Abspielen", "Camera" => "Kamera", "Zoom In" => "Vergrößern",
      "Zoom Out" => "Verkleinern", "Zoom Extents" => "Dimensionen zoomen", "Window" => "Fenster",
      "Shadows" => "Schatten", "Hide Dialogs" => "Dialogfelder ausblenden",
      "Draw" => "Zeichnen", "Line" => "Linie", "Rectangle" => "Rechteck", "Tools" => "Tools",
      "Select" => "Auswählen", "Eraser" => "Radiergummi",
      "Extensions" => "Erweiterungen", LONG_ENGLISH.delete("&") => LONG_GERMAN.delete("&"),
      "Help" => "Hilfe", "Help Center" => "Hilfe-Center", "About" => "Über",
    }.freeze

    # An English host's table maps every text to itself.
    ENGLISH_STRINGS = GERMAN_STRINGS.keys.to_h { |text| [text, text] }.freeze

    LOCALES = {
      english: { menu: ENGLISH_MENU, shortcuts: ENGLISH_SHORTCUTS, strings: ENGLISH_STRINGS },
      german: { menu: GERMAN_MENU, shortcuts: GERMAN_SHORTCUTS, strings: GERMAN_STRINGS },
    }.freeze

    def self.defaults(locale)
      LOCALES.fetch(locale) { raise ArgumentError, "unknown locale #{locale.inspect}" }
    end

    # A menu text as a menu path holds it: without "&" and without its TAB part.
    def self.path_text(item_text)
      item_text.split("\t", 2).first.delete("&")
    end

    # Every menu path of a menu description => its command id, or the submenu's items.
    def self.menu_paths(menu, prefix = nil, paths = {})
      menu.each do |item|
        next if item == :separator
        text, target = item
        path = [prefix, path_text(text)].compact.join("/")
        paths[path] = target
        menu_paths(target, path, paths) if target.is_a?(Array)
      end
      paths
    end
  end
end
