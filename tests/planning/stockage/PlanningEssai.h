// The stored planning base of the storage tests: an in-memory planning base (no connected user) and its stored
// base, built for the program's version or for the version of a file about to be read; and the layout table of
// the stored resource record for the fixture writer.
#pragma once

#include <memory>
#include <optional>

#include "FixturesZK.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/stockage/NetBaseZK.h"
#include "planning/stockage/NetTableZK_Ressource.h"

namespace korvo::tests {

struct TPlanningEssai {
  explicit TPlanningEssai(std::optional<TypeVersion> versionFichier = std::nullopt)
      : Xi(TBaseXiZK::Construire("Essai", TRef<IGestionUtilisateurConnecte>())), Net(Xi.get(), versionFichier) {}
  TXiRessource* Ressources() const { return Xi->XiRessource; }
  std::unique_ptr<TBaseXiZK> Xi;
  TNetBaseZK Net;
};

// The stored resource record, field by field.
inline const TStructureFixture& StructureRessource() {
  using G = TGenreChampFixture;
  static const TStructureFixture structure = {{"Ident", G::Cardinal},
                                              {"Identifiant", G::Chaine},
                                              {"Nom", G::Chaine},
                                              {"LibelleLong", G::Chaine},
                                              {"Code", G::Chaine},
                                              {"EffectifSaisi", G::Integer},
                                              {"EstPublie", G::Booleen},
                                              {"HorsEnseignement", G::Booleen},
                                              {"MaxHeuresJour", G::Integer},
                                              {"MaxHeuresHebdo", G::Integer},
                                              {"DomaineModifie", G::Domaine},
                                              {"IdentProprietaire", G::Cardinal},
                                              {"Genre", G::Cardinal},
                                              {"QuotiteService", G::Integer},
                                              {"QuotiteT1", G::Integer},
                                              {"QuotiteT1MaxHebdo", G::Integer},
                                              {"QuotiteT1MaxCycle", G::Integer},
                                              {"QuotiteT2", G::Integer},
                                              {"QuotiteT3", G::Integer},
                                              {"NombreMoisDeTravail", G::Integer},
                                              {"QuotiteMensuelle", G::Integer},
                                              {"ModeCalculHS", G::Cardinal},
                                              {"IdentCivilite", G::Cardinal},
                                              {"IdentStatut", G::Cardinal},
                                              {"Prenom", G::Chaine},
                                              {"Email", G::Chaine},
                                              {"NomJF", G::Chaine},
                                              // Adresse
                                              {"Adresse1", G::Chaine},
                                              {"Adresse2", G::Chaine},
                                              {"Adresse3", G::Chaine},
                                              {"Adresse4", G::Chaine},
                                              {"CodePostal", G::Chaine},
                                              {"IdentLieu", G::Cardinal},
                                              {"IdentPays", G::Cardinal},
                                              {"IdentProvince", G::Cardinal},
                                              // Telephone, InfoNaissance
                                              {"TelephoneFixe", G::Chaine},
                                              {"Indicatif", G::Chaine},
                                              {"Numero", G::Chaine},
                                              {"DateNaissance", G::Date},
                                              {"IdentCalendrier", G::Cardinal},
                                              {"LiensSelonEleves", G::Booleen},
                                              {"NombreSalles", G::Cardinal},
                                              {"Protection", G::Cardinal},
                                              {"IdentSite", G::Cardinal},
                                              {"JoursParAnMaximum", G::Integer},
                                              {"JoursParSemaineMaximum", G::Integer},
                                              {"DemiJoursParSemaineMaximum", G::Integer},
                                              {"AvecReceptionSMS", G::Booleen},
                                              {"AvecReceptionEMAIL", G::Booleen},
                                              {"AccessibleALaReservation", G::Booleen},
                                              {"Couleur", G::Integer},
                                              {"CoutHoraireDefaut", G::Cardinal},
                                              {"PeriodeVeskDeporte", G::Cardinal},
                                              {"Memo", G::Chaine},
                                              {"IdentMaquetteReleve", G::Cardinal},
                                              {"IdentMaquetteBulletin", G::Cardinal}};
  return structure;
}
// 47 fields, three of them nested records (8 + 3 + 1 fields): 56 rows.
inline constexpr size_t kChampsRessourceAplatis = 47 - 3 + 8 + 3 + 1;
// Every text empty.
inline constexpr size_t kTailleRessourceVide = 214;

}  // namespace korvo::tests
