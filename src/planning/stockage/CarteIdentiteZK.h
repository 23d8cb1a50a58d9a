// TCarteIdentiteZK: the identity card of a planning base, a small XML text ("CARTEIDENTITE") that counts what the
// base holds (subjects, resources by genre, students, courses, ...), tells which optional managements are on, when
// it was written and from which base, so that a base file, a backup or an archive is described without loading it.
// TCarteIdentiteBaseZK fills a card from a loaded planning base. Value objects: any thread that owns the card;
// filling from a base runs where the base lives (the main thread).
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/DateHeure.h"

namespace korvo {

class TBaseXiZK;

inline constexpr std::string_view kVersionCarteIdentite = "ZK10";

class TCarteIdentiteZK {
 public:
  std::string Version;
  uint32_t NbMatieres = 0;
  uint32_t NbProfs = 0;
  uint32_t NbClasses = 0;
  uint32_t NbTDs = 0;
  uint32_t NbOptions = 0;
  uint32_t NbGroupes = 0;
  uint32_t NbSalles = 0;
  uint32_t NbSites = 0;
  bool AvecGestionSites = false;
  uint32_t NbEleves = 0;
  bool AvecGestionEleves = false;
  uint32_t NbResponsables = 0;
  uint32_t NbCours = 0;
  uint32_t NbModules = 0;
  uint32_t NbCursus = 0;
  bool AvecGestionCursus = false;
  uint32_t NbDemandes = 0;
  uint32_t NbProgrammes = 0;
  uint32_t NbAbsencesEleves = 0;
  uint32_t NbDocJoint = 0;
  uint32_t NbDevoirs = 0;
  uint32_t NbNotes = 0;
  uint32_t NbAppreciations = 0;
  TDateTime DateConstruction;
  TDateTime DateEcriture;
  std::string NomBaseOriginal;

  // The XML text (UTF-8, no byte-order mark): the root "CARTEIDENTITE" and one element per value in order;
  // "VERSION" is always "ZK10".
  std::string EnXml() const;
  // An empty text, a text that does not parse or one without "/CARTEIDENTITE/VERSION" leaves the card unchanged
  // (false answered); otherwise every value is read, a missing element giving 0, false or empty, a date that does
  // not read giving 0. Never raises.
  bool ChargerDepuisXml(const std::string& xml);

  friend bool operator==(const TCarteIdentiteZK&, const TCarteIdentiteZK&) = default;
};

class TCarteIdentiteBaseZK {
 public:
  // Every value from the base: counts of its tables (a table the base does not hold counts 0), the managements,
  // construction date 0, writing date now, and the name given.
  static void Remplir(TCarteIdentiteZK& carte, TBaseXiZK* baseXiZK, const std::string& nomBaseOriginal);
  static std::string Xml(TBaseXiZK* baseXiZK, const std::string& nomBaseOriginal);
};

}  // namespace korvo
