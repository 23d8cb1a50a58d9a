// The import lookups of the planning base in use: the article an imported row names, found by its identifier, name
// or code, and created through the base's services when it is missing. A creation is one guarded service call:
// whatever the service raises is journalled and counts as a failed creation. The lookups never raise: a missing,
// refused or uncreated article is 0, with the created flag false.
// Threads: main thread only (the planning base in use and its services).
#pragma once

#include <cstdint>
#include <string>

#include <string_view>

#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/Type_GenresReferences.h"
#include "serialisation/HttpChaine.h"
#include "serialisation/Valeurs/Domaine.h"

namespace korvo {

// The colours given to what the lookups create.
inline constexpr TColor kCouleurCreationImport = 0x808080;
inline constexpr TColor kCouleurSiteCreeImport = static_cast<TColor>(0xFF00000F);
// The family name of sub-families given without one.
inline constexpr const char* kFamilleARenommer = "A renommer";

// One call of the service I of the base: false (journalled under "Import" with the routine's name) when the service
// is missing or raises.
template <class I, class F>
bool AppelServiceImport(TBaseXi& ABase, std::string_view ARoutine, F&& AAppel) {
  try {
    TRef<I> service = ServiceDeBase<I>(ABase);
    if (!service) return false;
    AAppel(*service);
    return true;
  } catch (...) {
    JournaliserExceptionCourante("Import", ARoutine);
    return false;
  }
}

// ---- One key
uint32_t TrouverOuCreerCivilite(const std::string& ANom, bool& ACree);
uint32_t TrouverOuCreerLieu(const std::string& ALibelle, bool& ACree);
uint32_t TrouverOuCreerProvince(const std::string& ANom, bool& ACree);
uint32_t TrouverOuCreerPays(const std::string& ANom, bool& ACree);
uint32_t TrouverOuCreerNationalite(const std::string& ANationalite, bool& ACree);
uint32_t TrouverOuCreerLienParente(const std::string& ALibelle, bool& ACree);
uint32_t TrouverOuCreerProfession(const std::string& ALibelle, bool& ACree);
uint32_t TrouverOuCreerSituation(const std::string& ALibelle, bool& ACree);
uint32_t TrouverOuCreerModaliteAdmission(const std::string& ALibelle, bool& ACree);
uint32_t TrouverOuCreerTypologieCours(const std::string& ANom, bool& ACree);
uint32_t TrouverOuCreerSite(const std::string& ANom, bool& ACree);
// The weighting of AValeur, as thousandths reduced to lowest terms.
uint32_t TrouverOuCreerPonderation(double AValeur, bool& ACree);
// A created calendar keeps none of the periods its creation gave it.
uint32_t TrouverOuCreerCalendrier(const std::string& ALibelle, bool& ACree);
uint32_t TrouverOuCreerPeriode(const std::string& ALibelle, uint32_t ACalendrier, const TypeDomaine& ADomaine,
                               uint32_t AOrdre, bool& ACree);
// Guarded period changes of the calendar import: whether the call succeeded.
bool PeriodeModifierDomaine(uint32_t APeriode, const TypeDomaine& ADomaine);
bool PeriodeSupprimer(uint32_t APeriode);

// ---- Families
// The family of that name; when found without the genre, the genre is added to it (0 when that fails).
uint32_t TrouverOuCreerFamille(const std::string& ANom, TypeGenreFamilles AGenre, bool& ACree);
// Only in a named family that carries the genre.
uint32_t TrouverOuCreerSousFamille(const std::string& ANom, uint32_t AFamille, TypeGenreFamilles AGenre, bool& ACree);
uint32_t TrouverOuCreerLienFamille(uint32_t AFamille, uint32_t ASousFamille, uint32_t AArticle,
                                   TypeGenreFamilles AGenre, bool& ACree);

// ---- Subjects
uint32_t TrouverOuCreerMatiereParLibelle(const std::string& ALibelle, const std::string& ACode, bool& ACree);
// With an identifier: the subject that holds it, refused when a given label or code differs from its own.
uint32_t TrouverOuCreerMatiere(const std::string& ALibelle, const std::string& ACode, const std::string& AIdentifiant,
                               bool& ACree);

// ---- Resources
uint32_t TrouverProfesseurParIdentifiant(const std::string& AIdentifiant);
uint32_t TrouverGroupeParIdentifiant(const std::string& AIdentifiant);
uint32_t TrouverPromotionParIdentifiant(const std::string& AIdentifiant);
uint32_t TrouverPartieParIdentifiant(const std::string& AIdentifiant);
uint32_t TrouverSalleParIdentifiant(const std::string& AIdentifiant);
uint32_t TrouverPromotionOuPartieParIdentifiant(const std::string& AIdentifiant);
uint32_t TrouverPublicParIdentifiant(const std::string& AIdentifiant);

uint32_t TrouverOuCreerGroupe(const std::string& ANom, const std::string& ACode, bool& ACree);
uint32_t TrouverOuCreerSalle(const std::string& ANom, const std::string& ACode, bool& ACree);
// Classe, TD or Option; a TD or an option only in APartition.
uint32_t TrouverOuCreerRessourceDeGenre(TypeGenreRessource AGenre, const std::string& ANom, const std::string& ACode,
                                        uint32_t APartition, bool& ACree);
uint32_t TrouverPartition(const std::string& ANom, uint32_t AClasse);
uint32_t TrouverOuCreerPartition(const std::string& ANom, uint32_t AClasse, bool& ACree);
uint32_t TrouverOuCreerPromotionOuPartie(TypeGenreRessource AGenre, const std::string& ANomClasse,
                                         const std::string& ACodeClasse, const std::string& ANomPartition,
                                         const std::string& ANomPartie, const std::string& ACodePartie,
                                         bool& AClasseCree, bool& APartitionCree, bool& APartieCree);
uint32_t TrouverPromotionOuPartie(TypeGenreRessource AGenre, const std::string& ANomClasse,
                                  const std::string& ANomPartition, const std::string& ANomPartie);
// The existing link of the component to the group; else the component is added (AAjoutee) and 0 answered.
uint32_t AjouterComposanteAuGroupe(uint32_t AGroupe, uint32_t AComposante, bool& AAjoutee);
uint32_t TrouverOuCreerSalleAvecIdentifiant(const std::string& ANom, const std::string& ACode,
                                            const std::string& AIdentifiant, bool& ACree);
uint32_t TrouverOuCreerGroupeDeSalles(const std::string& ANom, const std::string& ACode, bool& ACree);
// The existing link of the room to the group; else the room joins it (its room count raised when full) and 0.
uint32_t AjouterSalleAuGroupe(uint32_t AGroupe, uint32_t ASalle, bool& AAjoutee);
uint32_t RattacherSalleAuGroupe(uint32_t ASalle, const std::string& ANomGroupe, const std::string& ACodeGroupe,
                                bool& ACree);

// ---- Teachers
uint32_t TrouverOuCreerProfesseur(const std::string& ANom, const std::string& ACode, const std::string& APrenom,
                                  bool APeutCreer, bool& AHomonyme, bool& ACree, int32_t AApportAnnuel = 0);
uint32_t TrouverOuCreerProfesseurParCAS(const std::string& AIdentifiantCAS, const std::string& AIdentifiant,
                                        const std::string& ANom, bool APeutCreer, bool& AHomonyme, bool& ACree,
                                        bool APeutAffecterIdentifiants, int32_t AApportAnnuel,
                                        const std::string& APrenom, const std::string& ACode);

// ---- Curricula and modules
uint32_t TrouverCursus(const std::string& ALibelle, const std::string& ACode, bool ASeul);
uint32_t TrouverOuCreerCursus(const std::string& ALibelle, const std::string& ACode, bool& ACree);
uint32_t TrouverOuCreerModule(const std::string& ALibelle, const std::string& ACode, bool& ACree);
uint32_t TrouverOuCreerLienCursusModule(uint32_t ACursus, uint32_t AModule, bool& ACree);
uint32_t TrouverOuCreerLibelleMatiereCursus(const std::string& ALibelle, uint32_t AElement, bool& ACree);
uint32_t TrouverOuCreerMatiereCursus(uint32_t AMatiere, uint32_t AElement, TypeGenreApport AGenre, uint32_t ALibelle,
                                     bool& ACree);
// Whether a quota article was created.
bool ModifierQuotiteMatiereCursus(uint32_t AMatiereCursus, uint32_t AType, int32_t ADuree);

}  // namespace korvo
