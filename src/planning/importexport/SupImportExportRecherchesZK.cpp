#include "planning/importexport/SupImportExportRecherchesZK.h"

#include <cmath>
#include <numeric>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "bases/Utilisateurs/LoginChiffre.h"
#include "planning/entites/ServiceZK_Calendrier.h"
#include "planning/entites/ServiceZK_Civilite.h"
#include "planning/entites/ServiceZK_Cursus.h"
#include "planning/entites/ServiceZK_LienParente.h"
#include "planning/entites/ServiceZK_Lieu.h"
#include "planning/entites/ServiceZK_MatiereCursus.h"
#include "planning/entites/ServiceZK_ModaliteAdmission.h"
#include "planning/entites/ServiceZK_Module.h"
#include "planning/entites/ServiceZK_Pays.h"
#include "planning/entites/ServiceZK_Periode.h"
#include "planning/entites/ServiceZK_Ponderation.h"
#include "planning/entites/ServiceZK_Profession.h"
#include "planning/entites/ServiceZK_Province.h"
#include "planning/entites/ServiceZK_Site.h"
#include "planning/entites/ServiceZK_Situation.h"
#include "planning/entites/ServiceZK_SousFamille.h"
#include "planning/entites/ServiceZK_TypologieCours.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesProfesseurs.h"
#include "planning/requetes/RequetesSalles.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/TableZK_Calendrier.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_Cursus.h"
#include "planning/schema/TableZK_Famille.h"
#include "planning/schema/TableZK_LibelleMatiereCursus.h"
#include "planning/schema/TableZK_Lieu.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_MatiereCursus.h"
#include "planning/schema/TableZK_ModaliteAdmission.h"
#include "planning/schema/TableZK_Module.h"
#include "planning/schema/TableZK_Partition.h"
#include "planning/schema/TableZK_Pays.h"
#include "planning/schema/TableZK_Periode.h"
#include "planning/schema/TableZK_Ponderation.h"
#include "planning/schema/TableZK_Province.h"
#include "planning/schema/TableZK_RelationCursusModule.h"
#include "planning/schema/TableZK_RelationFamille.h"
#include "planning/schema/TableZK_RelationRessourcePartition.h"
#include "planning/schema/TableZK_RelationRessources.h"
#include "planning/schema/TableZK_Responsables.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_Site.h"
#include "planning/schema/TableZK_SousFamille.h"
#include "planning/schema/TableZK_TypologieCours.h"
#include "planning/services/RoutinesServicesRessource.h"
#include "planning/services/ServiceClasse.h"
#include "planning/services/ServiceZK_Famille.h"
#include "planning/services/ServiceZK_Groupe.h"
#include "planning/services/ServiceZK_Option.h"
#include "planning/services/ServiceZK_Professeur.h"
#include "planning/services/ServiceZK_Salle.h"
#include "planning/services/ServiceZK_TD.h"

namespace korvo {

namespace {

// The lookup's work on the base in use; 0 without one, or (journalled) when anything raised.
template <class F>
uint32_t SurBase(std::string_view ARoutine, F&& ATravail) {
  TBaseXiZK* base = GetBaseXiZK();
  if (!base) return 0;
  try {
    return ATravail(*base);
  } catch (...) {
    JournaliserExceptionCourante("Import", ARoutine);
    return 0;
  }
}

template <class I, class F>
bool Appel(TBaseXiZK& ABase, std::string_view ARoutine, F&& AAppel) {
  return AppelServiceImport<I>(ABase, ARoutine, std::forward<F>(AAppel));
}

// A creation through the service, answering the number it gave (0 when it failed).
template <class I, class F>
uint32_t Creation(TBaseXiZK& ABase, std::string_view ARoutine, F&& ACreer) {
  uint32_t cree = 0;
  if (!Appel<I>(ABase, ARoutine, [&](I& s) { ACreer(s, cree); })) return 0;
  return cree;
}

// Looked up, created when absent, looked up again: created only when the second lookup finds it.
template <class FChercher, class FCreer>
uint32_t ChercherOuCreer(bool& ACree, FChercher&& AChercher, FCreer&& ACreer) {
  ACree = false;
  if (const uint32_t n = AChercher()) return n;
  if (!ACreer()) return 0;
  const uint32_t n = AChercher();
  ACree = n != 0;
  return n;
}

template <class X, class T>
uint32_t Premier(X* ATable, typename X::TIndex* AIndex, const T& ACle, int32_t ANiveau = 0) {
  return ATable && AIndex ? AIndex->PremierNumeroDeCle(ACle, ANiveau) : 0;
}

template <class X, class T>
std::vector<uint32_t> Tous(X* ATable, typename X::TIndex* AIndex, const T& ACle, int32_t ANiveau) {
  if (!ATable || !AIndex) return {};
  return AIndex->NumerosDeCle(ACle, ANiveau).Items();
}

// ---- Resources

TypeRessource CleRessource(TypeGenreRessource AGenre, const std::string& ANom, const std::string& ACode = {},
                           const std::string& APrenom = {}) {
  TypeRessource cle;
  cle.Genre = AGenre;
  cle.Nom = ANom;
  cle.Code = ACode;
  cle.Prenom = APrenom;
  return cle;
}

// Those of that genre and name (and code when AAvecCode), in index order.
std::vector<uint32_t> RessourcesDeNom(TBaseXiZK& B, TypeGenreRessource AGenre, const std::string& ANom,
                                      const std::string& ACode, bool AAvecCode) {
  return Tous(B.XiRessource, B.XiRessource->IndexGenreNomCode, CleRessource(AGenre, ANom, ACode), AAvecCode ? 3 : 2);
}

// The one of that name and code; without code and no exact match, the only one of that name.
uint32_t RessourceNomCode(TBaseXiZK& B, TypeGenreRessource AGenre, const std::string& ANom, const std::string& ACode) {
  const std::vector<uint32_t> exacts = RessourcesDeNom(B, AGenre, ANom, ACode, true);
  if (!exacts.empty()) return exacts.front();
  if (!ACode.empty()) return 0;
  const std::vector<uint32_t> homonymes = RessourcesDeNom(B, AGenre, ANom, {}, false);
  return homonymes.size() == 1 ? homonymes.front() : 0;
}

uint32_t RessourceParIdentifiant(TBaseXiZK& B, TypeGenreRessource AGenre, const std::string& AIdentifiant) {
  // An empty identifier names nothing (it would match every resource without one).
  if (AIdentifiant.empty()) return 0;
  TypeRessource cle;
  cle.Genre = AGenre;
  cle.Identifiant = AIdentifiant;
  return Premier(B.XiRessource, B.XiRessource->IndexGenreIdentifiant, cle);
}

uint32_t PartitionDe(TBaseXiZK& B, uint32_t ARessource) {
  return B.XiRelationRessourcePartition->GetPartitionDeRessource(ARessource);
}

// The first part of that genre and name (and code) whose partition is APartition.
uint32_t PartieDansPartition(TBaseXiZK& B, TypeGenreRessource AGenre, const std::string& ANom, const std::string& ACode,
                             uint32_t APartition) {
  std::vector<uint32_t> candidats = RessourcesDeNom(B, AGenre, ANom, ACode, true);
  if (candidats.empty() && ACode.empty()) candidats = RessourcesDeNom(B, AGenre, ANom, {}, false);
  for (uint32_t n : candidats)
    if (PartitionDe(B, n) == APartition) return n;
  return 0;
}

bool Existe(TBaseXiZK& B, uint32_t ARessource) { return ARessource != 0 && B.XiRessource->Contenu(ARessource); }

const TypeRessource* Ressource(TBaseXiZK& B, uint32_t ARessource) {
  return ARessource ? B.XiRessource->Contenu(ARessource) : nullptr;
}

// ---- Families

bool PorteGenre(const TypeFamille& AFamille, TypeGenreFamilles AGenre) {
  return static_cast<uint8_t>(AGenre) <= 15 && ((AFamille.Genres >> static_cast<uint8_t>(AGenre)) & 1u) != 0;
}

}  // namespace

// ---- One key

uint32_t TrouverOuCreerCivilite(const std::string& ANom, bool& ACree) {
  ACree = false;
  return SurBase("TrouverOuCreerCivilite", [&](TBaseXiZK& B) {
    return ChercherOuCreer(
        ACree, [&] { return B.XiCivilite->ChercherParNom(ANom); },
        [&] {
          return Creation<IServiceCivilite>(B, "IServiceCivilite.Creer",
                                            [&](IServiceCivilite& s, uint32_t& n) { s.Creer(ANom, n); });
        });
  });
}

uint32_t TrouverOuCreerLieu(const std::string& ALibelle, bool& ACree) {
  ACree = false;
  return SurBase("TrouverOuCreerLieu", [&](TBaseXiZK& B) {
    TypeLieu cle;
    cle.Libelle = ALibelle;
    if (const uint32_t n = Premier(B.XiLieu, B.XiLieu->IndexLibelle, cle)) return n;
    const uint32_t cree =
        Creation<IServiceLieu>(B, "IServiceLieu.Creer", [&](IServiceLieu& s, uint32_t& n) { s.Creer(ALibelle, 0, n); });
    ACree = cree != 0;
    return cree;
  });
}

uint32_t TrouverOuCreerProvince(const std::string& ANom, bool& ACree) {
  ACree = false;
  return SurBase("TrouverOuCreerProvince", [&](TBaseXiZK& B) {
    TypeProvince cle;
    cle.Nom = ANom;
    return ChercherOuCreer(
        ACree, [&] { return Premier(B.XiProvince, B.XiProvince->IndexNom, cle); },
        [&] {
          return Creation<IServiceProvince>(B, "IServiceProvince.Creer",
                                            [&](IServiceProvince& s, uint32_t& n) { s.Creer(ANom, n); });
        });
  });
}

namespace {

uint32_t PaysParCle(const std::string& AValeur, bool ANationalite, bool& ACree) {
  ACree = false;
  return SurBase("TrouverOuCreerPays", [&](TBaseXiZK& B) {
    TypePays cle;
    (ANationalite ? cle.Nationalite : cle.Nom) = AValeur;
    return ChercherOuCreer(
        ACree, [&] { return Premier(B.XiPays, ANationalite ? B.XiPays->IndexNationalite : B.XiPays->IndexNom, cle); },
        [&] {
          return Creation<IServicePays>(B, "IServicePays.Creer",
                                        [&](IServicePays& s, uint32_t& n) { s.Creer(AValeur, AValeur, " ", n); });
        });
  });
}

template <class I, class X, class T>
uint32_t LibelleProtege(std::string_view ARoutine, X* TBaseXiZK::*ATable, const std::string& ALibelle, bool& ACree) {
  ACree = false;
  return SurBase(ARoutine, [&](TBaseXiZK& B) {
    X* table = B.*ATable;
    T cle;
    cle.Libelle = ALibelle;
    return ChercherOuCreer(
        ACree, [&] { return Premier(table, table->IndexLibelle, cle); },
        [&] { return Creation<I>(B, ARoutine, [&](I& s, uint32_t& n) { s.Creer(ALibelle, n); }); });
  });
}

}  // namespace

uint32_t TrouverOuCreerPays(const std::string& ANom, bool& ACree) { return PaysParCle(ANom, false, ACree); }

uint32_t TrouverOuCreerNationalite(const std::string& ANationalite, bool& ACree) {
  return PaysParCle(ANationalite, true, ACree);
}

uint32_t TrouverOuCreerLienParente(const std::string& ALibelle, bool& ACree) {
  return LibelleProtege<IServiceLienParente, TXiLienParente, TypeLienParente>(
      "TrouverOuCreerLienParente", &TBaseXiZK::XiLienParente, ALibelle, ACree);
}

uint32_t TrouverOuCreerProfession(const std::string& ALibelle, bool& ACree) {
  return LibelleProtege<IServiceProfession, TXiProfession, TypeProfession>("TrouverOuCreerProfession",
                                                                           &TBaseXiZK::XiProfession, ALibelle, ACree);
}

uint32_t TrouverOuCreerSituation(const std::string& ALibelle, bool& ACree) {
  return LibelleProtege<IServiceSituation, TXiSituation, TypeSituation>("TrouverOuCreerSituation",
                                                                        &TBaseXiZK::XiSituation, ALibelle, ACree);
}

uint32_t TrouverOuCreerModaliteAdmission(const std::string& ALibelle, bool& ACree) {
  return LibelleProtege<IServiceModaliteAdmission, TXiModaliteAdmission, TypeModaliteAdmission>(
      "TrouverOuCreerModaliteAdmission", &TBaseXiZK::XiModaliteAdmission, ALibelle, ACree);
}

uint32_t TrouverOuCreerTypologieCours(const std::string& ANom, bool& ACree) {
  ACree = false;
  return SurBase("TrouverOuCreerTypologieCours", [&](TBaseXiZK& B) {
    return ChercherOuCreer(
        ACree, [&] { return B.XiTypologieCours->ChercherParNom(ANom); },
        [&] {
          return Creation<IServiceTypologieCours>(B, "IServiceTypologieCours.Creer",
                                                  [&](IServiceTypologieCours& s, uint32_t& n) { s.Creer(ANom, n); });
        });
  });
}

uint32_t TrouverOuCreerSite(const std::string& ANom, bool& ACree) {
  ACree = false;
  return SurBase("TrouverOuCreerSite", [&](TBaseXiZK& B) {
    TypeSite cle;
    cle.Nom = ANom;
    return ChercherOuCreer(
        ACree, [&] { return Premier(B.XiSite, B.XiSite->IndexNom, cle); },
        [&] {
          return Creation<IServiceSite>(
              B, "IServiceSite.Creer", [&](IServiceSite& s, uint32_t& n) { s.Creer(ANom, kCouleurSiteCreeImport, n); });
        });
  });
}

uint32_t TrouverOuCreerPonderation(double AValeur, bool& ACree) {
  ACree = false;
  if (!std::isfinite(AValeur) || std::fabs(AValeur) > 2e6) return 0;
  int32_t numerateur = static_cast<int32_t>(std::lround(AValeur * 1000));
  int32_t denominateur = 1000;
  const int32_t pgcd = std::gcd(numerateur, denominateur);
  if (pgcd > 1) {
    numerateur /= pgcd;
    denominateur /= pgcd;
  }
  return SurBase("TrouverOuCreerPonderation", [&](TBaseXiZK& B) {
    auto chercher = [&]() -> uint32_t {
      for (uint32_t n : B.XiPonderation->Numeros()) {
        const TypePonderation* p = B.XiPonderation->Contenu(n);
        if (p && p->Denominateur != 0 && int64_t{p->Numerateur} * denominateur == int64_t{numerateur} * p->Denominateur)
          return n;
      }
      return 0;
    };
    return ChercherOuCreer(ACree, chercher, [&] {
      return Creation<IServicePonderation>(
          B, "IServicePonderation.CreerPonderation",
          [&](IServicePonderation& s, uint32_t& n) { s.CreerPonderation(numerateur, denominateur, n); });
    });
  });
}

uint32_t TrouverOuCreerCalendrier(const std::string& ALibelle, bool& ACree) {
  ACree = false;
  return SurBase("TrouverOuCreerCalendrier", [&](TBaseXiZK& B) {
    TypeCalendrier cle;
    cle.Libelle = ALibelle;
    const uint32_t n = ChercherOuCreer(
        ACree, [&] { return Premier(B.XiCalendrier, B.XiCalendrier->IndexLibelle, cle); },
        [&] {
          return Creation<IServiceCalendrier>(B, "IServiceCalendrier.Creer", [&](IServiceCalendrier& s, uint32_t& c) {
            s.Creer(ALibelle, 0, false, c);
          });
        });
    if (ACree) {
      std::vector<uint32_t> periodes;
      for (uint32_t p : B.XiPeriode->Numeros())
        if (B.XiPeriode->Contenu(p)->NumeroCalendrier == n) periodes.push_back(p);
      for (uint32_t p : periodes) PeriodeSupprimer(p);
    }
    return n;
  });
}

uint32_t TrouverOuCreerPeriode(const std::string& ALibelle, uint32_t ACalendrier, const TypeDomaine& ADomaine,
                               uint32_t AOrdre, bool& ACree) {
  ACree = false;
  return SurBase("TrouverOuCreerPeriode", [&](TBaseXiZK& B) {
    if (const uint32_t n = B.XiPeriode->ChercherParLibelle(ACalendrier, ALibelle)) return n;
    const uint32_t cree = Creation<IServicePeriode>(B, "IServicePeriode.Creer", [&](IServicePeriode& s, uint32_t& n) {
      s.Creer(ALibelle, ACalendrier, ADomaine, AOrdre, n);
    });
    ACree = cree != 0;
    return cree;
  });
}

bool PeriodeModifierDomaine(uint32_t APeriode, const TypeDomaine& ADomaine) {
  return SurBase("PeriodeModifierDomaine", [&](TBaseXiZK& B) -> uint32_t {
           return Appel<IServicePeriode>(B, "IServicePeriode.ModifierDomaine",
                                         [&](IServicePeriode& s) { s.ModifierDomaine(APeriode, ADomaine); });
         }) != 0;
}

bool PeriodeSupprimer(uint32_t APeriode) {
  return SurBase("PeriodeSupprimer", [&](TBaseXiZK& B) -> uint32_t {
           return Appel<IServicePeriode>(B, "IServicePeriode.Supprimer",
                                         [&](IServicePeriode& s) { s.Supprimer(APeriode); });
         }) != 0;
}

// ---- Families

uint32_t TrouverOuCreerFamille(const std::string& ANom, TypeGenreFamilles AGenre, bool& ACree) {
  ACree = false;
  return SurBase("TrouverOuCreerFamille", [&](TBaseXiZK& B) -> uint32_t {
    const uint32_t n = ChercherOuCreer(
        ACree, [&] { return B.XiFamille->ChercherParNom(ANom); },
        [&] {
          return Creation<IServiceFamille>(B, "IServiceFamille.Creer", [&](IServiceFamille& s, uint32_t& c) {
            s.Creer(GenresFamilles({AGenre}), ANom, c);
          });
        });
    if (n == 0 || ACree) return n;
    if (PorteGenre(*B.XiFamille->Contenu(n), AGenre)) return n;
    if (static_cast<uint8_t>(AGenre) > 15) return 0;
    return Appel<IServiceFamille>(B, "IServiceFamille.AjouterGenre",
                                  [&](IServiceFamille& s) { s.AjouterGenre(n, AGenre); })
               ? n
               : 0;
  });
}

uint32_t TrouverOuCreerSousFamille(const std::string& ANom, uint32_t AFamille, TypeGenreFamilles AGenre, bool& ACree) {
  ACree = false;
  return SurBase("TrouverOuCreerSousFamille", [&](TBaseXiZK& B) -> uint32_t {
    const TypeFamille* famille = AFamille ? B.XiFamille->Contenu(AFamille) : nullptr;
    if (!famille || famille->Nom.empty() || !PorteGenre(*famille, AGenre)) return 0;
    return ChercherOuCreer(
        ACree, [&] { return B.XiSousFamille->ChercherParFamilleEtNom(AFamille, ANom); },
        [&] {
          return Creation<IServiceSousFamille>(
              B, "IServiceSousFamille.Creer", [&](IServiceSousFamille& s, uint32_t& n) { s.Creer(ANom, AFamille, n); });
        });
  });
}

uint32_t TrouverOuCreerLienFamille(uint32_t AFamille, uint32_t ASousFamille, uint32_t AArticle,
                                   TypeGenreFamilles AGenre, bool& ACree) {
  ACree = false;
  return SurBase("TrouverOuCreerLienFamille", [&](TBaseXiZK& B) {
    TypeRelationFamille cle;
    cle.NumeroElement = AArticle;
    cle.NumeroFamille = AFamille;
    cle.GenreFamille = AGenre;
    cle.NumeroSousFamille = ASousFamille;
    return ChercherOuCreer(
        ACree,
        [&] { return Premier(B.XiRelationFamille, B.XiRelationFamille->IndexElementFamilleGenreSousFamille, cle); },
        [&] {
          return Creation<IServiceFamille>(B, "IServiceFamille.AjouterSousFamilleAElement",
                                           [&](IServiceFamille& s, uint32_t& n) {
                                             s.AjouterSousFamilleAElement(ASousFamille, AGenre, AArticle, n);
                                           });
        });
  });
}

// ---- Subjects

uint32_t TrouverOuCreerMatiereParLibelle(const std::string& ALibelle, const std::string& ACode, bool& ACree) {
  ACree = false;
  return SurBase("TrouverOuCreerMatiereParLibelle", [&](TBaseXiZK& B) {
    TypeMatiere cle;
    cle.Libelle = ALibelle;
    cle.CodeMatiere = ACode;
    auto chercher = [&]() -> uint32_t {
      if (const uint32_t n = Premier(B.XiMatiere, B.XiMatiere->IndexLibelleCode, cle)) return n;
      if (!ACode.empty()) return 0;
      const std::vector<uint32_t> seules = Tous(B.XiMatiere, B.XiMatiere->IndexLibelleCode, cle, 1);
      return seules.size() == 1 ? seules.front() : 0;
    };
    return ChercherOuCreer(ACree, chercher, [&] {
      return Creation<IServiceMatiere>(B, "IServiceMatiere.Creer", [&](IServiceMatiere& s, uint32_t& n) {
        s.Creer(ACode, ALibelle, kCouleurCreationImport, n);
      });
    });
  });
}

uint32_t TrouverOuCreerMatiere(const std::string& ALibelle, const std::string& ACode, const std::string& AIdentifiant,
                               bool& ACree) {
  ACree = false;
  if (AIdentifiant.empty()) return TrouverOuCreerMatiereParLibelle(ALibelle, ACode, ACree);
  return SurBase("TrouverOuCreerMatiere", [&](TBaseXiZK& B) -> uint32_t {
    TypeMatiere cle;
    cle.Identifiant = AIdentifiant;
    if (const uint32_t n = Premier(B.XiMatiere, B.XiMatiere->IndexIdentifiant, cle)) {
      const TypeMatiere& m = *B.XiMatiere->Contenu(n);
      if ((!ALibelle.empty() && ALibelle != m.Libelle) || (!ACode.empty() && ACode != m.CodeMatiere)) return 0;
      return n;
    }
    if (ALibelle.empty()) return 0;
    const uint32_t n = TrouverOuCreerMatiereParLibelle(ALibelle, ACode, ACree);
    if (ACree)
      Appel<IServiceMatiere>(B, "IServiceMatiere.ModifierIdentifiant",
                             [&](IServiceMatiere& s) { s.ModifierIdentifiant(n, AIdentifiant); });
    return n;
  });
}

// ---- Resources by identifier

uint32_t TrouverProfesseurParIdentifiant(const std::string& AIdentifiant) {
  return SurBase("TrouverProfesseurParIdentifiant",
                 [&](TBaseXiZK& B) { return RessourceParIdentifiant(B, Professeur, AIdentifiant); });
}

uint32_t TrouverGroupeParIdentifiant(const std::string& AIdentifiant) {
  return SurBase("TrouverGroupeParIdentifiant",
                 [&](TBaseXiZK& B) { return RessourceParIdentifiant(B, Groupe, AIdentifiant); });
}

uint32_t TrouverPromotionParIdentifiant(const std::string& AIdentifiant) {
  return SurBase("TrouverPromotionParIdentifiant",
                 [&](TBaseXiZK& B) { return RessourceParIdentifiant(B, Classe, AIdentifiant); });
}

uint32_t TrouverPartieParIdentifiant(const std::string& AIdentifiant) {
  return SurBase("TrouverPartieParIdentifiant", [&](TBaseXiZK& B) {
    if (const uint32_t n = RessourceParIdentifiant(B, TD, AIdentifiant)) return n;
    return RessourceParIdentifiant(B, Option, AIdentifiant);
  });
}

uint32_t TrouverSalleParIdentifiant(const std::string& AIdentifiant) {
  return SurBase("TrouverSalleParIdentifiant",
                 [&](TBaseXiZK& B) { return RessourceParIdentifiant(B, Salle, AIdentifiant); });
}

uint32_t TrouverPromotionOuPartieParIdentifiant(const std::string& AIdentifiant) {
  if (const uint32_t n = TrouverPromotionParIdentifiant(AIdentifiant)) return n;
  return TrouverPartieParIdentifiant(AIdentifiant);
}

uint32_t TrouverPublicParIdentifiant(const std::string& AIdentifiant) {
  if (const uint32_t n = TrouverGroupeParIdentifiant(AIdentifiant)) return n;
  return TrouverPromotionOuPartieParIdentifiant(AIdentifiant);
}

// ---- Groups, rooms, classes and parts

uint32_t TrouverOuCreerGroupe(const std::string& ANom, const std::string& ACode, bool& ACree) {
  ACree = false;
  return SurBase("TrouverOuCreerGroupe", [&](TBaseXiZK& B) {
    return ChercherOuCreer(
        ACree, [&] { return RessourceNomCode(B, Groupe, ANom, ACode); },
        [&] { return GroupeCreer(ACode, ANom, 0, kCouleurCreationImport); });
  });
}

uint32_t TrouverOuCreerSalle(const std::string& ANom, const std::string& ACode, bool& ACree) {
  ACree = false;
  return SurBase("TrouverOuCreerSalle", [&](TBaseXiZK& B) {
    return ChercherOuCreer(
        ACree, [&] { return RessourceNomCode(B, Salle, ANom, ACode); }, [&] { return SalleCreer(ACode, ANom, 0); });
  });
}

uint32_t TrouverOuCreerRessourceDeGenre(TypeGenreRessource AGenre, const std::string& ANom, const std::string& ACode,
                                        uint32_t APartition, bool& ACree) {
  ACree = false;
  return SurBase("TrouverOuCreerRessourceDeGenre", [&](TBaseXiZK& B) -> uint32_t {
    switch (AGenre) {
      case Classe:
        return ChercherOuCreer(
            ACree, [&] { return RessourceNomCode(B, Classe, ANom, ACode); },
            [&] { return ClasseCreer(ACode, ANom, 0, kCouleurCreationImport); });
      case TD:
      case Option: {
        if (const uint32_t n = PartieDansPartition(B, AGenre, ANom, ACode, APartition)) return n;
        const uint32_t cree = AGenre == TD ? TDCreer(ACode, ANom, kCouleurCreationImport, APartition, true, 0)
                                           : OptionCreer(ACode, ANom, kCouleurCreationImport, APartition, 0);
        ACree = Existe(B, cree);
        return ACree ? cree : 0;
      }
      case Groupe:
        return TrouverOuCreerGroupe(ANom, ACode, ACree);
      case Salle:
        return TrouverOuCreerSalle(ANom, ACode, ACree);
      default:
        return 0;
    }
  });
}

uint32_t TrouverPartition(const std::string& ANom, uint32_t AClasse) {
  return SurBase("TrouverPartition",
                 [&](TBaseXiZK& B) { return AClasse ? B.XiPartition->ChercherParClasseEtNom(AClasse, ANom) : 0; });
}

uint32_t TrouverOuCreerPartition(const std::string& ANom, uint32_t AClasse, bool& ACree) {
  ACree = false;
  if (AClasse == 0) return 0;
  return SurBase("TrouverOuCreerPartition", [&](TBaseXiZK& B) {
    return ChercherOuCreer(
        ACree, [&] { return B.XiPartition->ChercherParClasseEtNom(AClasse, ANom); },
        [&] {
          return Creation<IServicePartition>(B, "IServicePartition.Creer",
                                             [&](IServicePartition& s, uint32_t& n) { s.Creer(ANom, AClasse, n); });
        });
  });
}

uint32_t TrouverOuCreerPromotionOuPartie(TypeGenreRessource AGenre, const std::string& ANomClasse,
                                         const std::string& ACodeClasse, const std::string& ANomPartition,
                                         const std::string& ANomPartie, const std::string& ACodePartie,
                                         bool& AClasseCree, bool& APartitionCree, bool& APartieCree) {
  AClasseCree = APartitionCree = APartieCree = false;
  switch (AGenre) {
    case Classe:
      return ANomClasse.empty() ? 0 : TrouverOuCreerRessourceDeGenre(Classe, ANomClasse, ACodeClasse, 0, AClasseCree);
    case TD: {
      if (ANomClasse.empty() || ANomPartition.empty() || ANomPartie.empty()) return 0;
      const uint32_t classe = TrouverOuCreerRessourceDeGenre(Classe, ANomClasse, ACodeClasse, 0, AClasseCree);
      const uint32_t partition = TrouverOuCreerPartition(ANomPartition, classe, APartitionCree);
      if (partition == 0) return 0;
      return TrouverOuCreerRessourceDeGenre(TD, ANomPartie, ACodePartie, partition, APartieCree);
    }
    case Option: {
      if (ANomClasse.empty() || ANomPartie.empty()) return 0;
      const uint32_t classe = TrouverOuCreerRessourceDeGenre(Classe, ANomClasse, ACodeClasse, 0, AClasseCree);
      if (classe == 0) return 0;
      return TrouverOuCreerRessourceDeGenre(Option, ANomPartie, ACodePartie, TrouverPartition(ANomPartition, classe),
                                            APartieCree);
    }
    default:
      return 0;
  }
}

uint32_t TrouverPromotionOuPartie(TypeGenreRessource AGenre, const std::string& ANomClasse,
                                  const std::string& ANomPartition, const std::string& ANomPartie) {
  return SurBase("TrouverPromotionOuPartie", [&](TBaseXiZK& B) -> uint32_t {
    const std::vector<uint32_t> classes = RessourcesDeNom(B, Classe, ANomClasse, {}, false);
    const uint32_t classe = classes.size() == 1 ? classes.front() : 0;
    if (AGenre == Classe || classe == 0) return AGenre == Classe ? classe : 0;
    if (AGenre != TD && AGenre != Option) return 0;
    const uint32_t partition = B.XiPartition->ChercherParClasseEtNom(classe, ANomPartition);
    if (AGenre == TD && partition == 0) return 0;
    for (uint32_t n : RessourcesDeNom(B, AGenre, ANomPartie, {}, false))
      if (PartitionDe(B, n) == partition) return n;
    return 0;
  });
}

uint32_t AjouterComposanteAuGroupe(uint32_t AGroupe, uint32_t AComposante, bool& AAjoutee) {
  AAjoutee = false;
  return SurBase("AjouterComposanteAuGroupe", [&](TBaseXiZK& B) -> uint32_t {
    if (const uint32_t lien = B.XiRelationRessources->TrouverRelation(AGroupe, AComposante)) return lien;
    AAjoutee = GroupeAjouterComposante(AComposante, AGroupe);
    return 0;
  });
}

uint32_t TrouverOuCreerSalleAvecIdentifiant(const std::string& ANom, const std::string& ACode,
                                            const std::string& AIdentifiant, bool& ACree) {
  ACree = false;
  if (AIdentifiant.empty()) return TrouverOuCreerSalle(ANom, ACode, ACree);
  return SurBase("TrouverOuCreerSalleAvecIdentifiant", [&](TBaseXiZK& B) -> uint32_t {
    if (const uint32_t n = RessourceParIdentifiant(B, Salle, AIdentifiant)) {
      const TypeRessource& r = *Ressource(B, n);
      if (!ANom.empty() && ANom != r.Nom && r.Code != ACode) return 0;
      return n;
    }
    if (ANom.empty()) return 0;
    const uint32_t n = TrouverOuCreerSalle(ANom, ACode, ACree);
    if (ACree) RessourceModifierIdentifiant(n, AIdentifiant);
    return n;
  });
}

uint32_t TrouverOuCreerGroupeDeSalles(const std::string& ANom, const std::string& ACode, bool& ACree) {
  const uint32_t n = TrouverOuCreerSalle(ANom, ACode, ACree);
  if (ACree)
    SurBase("TrouverOuCreerGroupeDeSalles", [&](TBaseXiZK& B) -> uint32_t {
      return Appel<IServiceSalle>(B, "IServiceSalle.ModifierNombreSalles",
                                  [&](IServiceSalle& s) { s.ModifierNombreSalles(n, 2); });
    });
  return n;
}

uint32_t AjouterSalleAuGroupe(uint32_t AGroupe, uint32_t ASalle, bool& AAjoutee) {
  AAjoutee = false;
  return SurBase("AjouterSalleAuGroupe", [&](TBaseXiZK& B) -> uint32_t {
    if (const uint32_t lien = B.XiRelationRessources->TrouverRelation(AGroupe, ASalle)) return lien;
    const TypeRessource* groupe = Ressource(B, AGroupe);
    if (!groupe) return 0;
    const auto contenues = static_cast<int64_t>(RequetesZK(B)->Salles->ListeSallesDeSalleMultiple(AGroupe).size());
    if (contenues == groupe->NombreSalles) {
      const int32_t nombre = groupe->NombreSalles + 1;
      Appel<IServiceSalle>(B, "IServiceSalle.ModifierNombreSalles",
                           [&](IServiceSalle& s) { s.ModifierNombreSalles(AGroupe, nombre); });
    }
    AAjoutee = Appel<IServiceSalle>(B, "IServiceSalle.ModifierGroupeDeSalleDuTableau", [&](IServiceSalle& s) {
      s.ModifierGroupeDeSalleDuTableau({ASalle}, AGroupe, TypeOptionOperationTableau{});
    });
    return 0;
  });
}

uint32_t RattacherSalleAuGroupe(uint32_t ASalle, const std::string& ANomGroupe, const std::string& ACodeGroupe,
                                bool& ACree) {
  const uint32_t groupe = TrouverOuCreerGroupeDeSalles(ANomGroupe, ACodeGroupe, ACree);
  if (groupe == 0) return 0;
  bool ajoutee = false;
  AjouterSalleAuGroupe(groupe, ASalle, ajoutee);
  return groupe;
}

// ---- Teachers

uint32_t TrouverOuCreerProfesseur(const std::string& ANom, const std::string& ACode, const std::string& APrenom,
                                  bool APeutCreer, bool& AHomonyme, bool& ACree, int32_t AApportAnnuel) {
  AHomonyme = ACree = false;
  return SurBase("TrouverOuCreerProfesseur", [&](TBaseXiZK& B) -> uint32_t {
    TXiRessource* x = B.XiRessource;
    auto nombre = [&](TXiRessource::TIndex* AIndex, const TypeRessource& ACle, int32_t ANiveau) {
      return Tous(x, AIndex, ACle, ANiveau);
    };
    const std::vector<uint32_t> homonymes = nombre(x->IndexGenreNomPrenomCode, CleRessource(Professeur, ANom), 2);
    auto creer = [&](const std::string& ACodeCree, const std::string& APrenomCree, bool AHomonymeCree) -> uint32_t {
      if (!APeutCreer) return 0;
      const uint32_t n = ProfesseurCreer(ACodeCree, ANom, APrenomCree, AApportAnnuel);
      ACree = Existe(B, n);
      AHomonyme = ACree && AHomonymeCree;
      return ACree ? n : 0;
    };
    auto seul = [](const std::vector<uint32_t>& AListe) { return AListe.size() == 1 ? AListe.front() : 0u; };
    if (homonymes.empty()) return creer(ACode, APrenom, false);
    const TypeRessource* unique = homonymes.size() == 1 ? Ressource(B, homonymes.front()) : nullptr;
    if (!APrenom.empty() && ACode.empty()) {
      if (const uint32_t n = seul(nombre(x->IndexGenreNomPrenomCode, CleRessource(Professeur, ANom, {}, APrenom), 3)))
        return n;
      if (unique && unique->Prenom.empty()) return homonymes.front();
      return creer({}, APrenom, true);
    }
    if (!APrenom.empty()) {
      const std::vector<uint32_t> exacts =
          nombre(x->IndexGenreNomPrenomCode, CleRessource(Professeur, ANom, ACode, APrenom), 4);
      if (!exacts.empty()) return exacts.front();
      if (unique && unique->Code.empty() && unique->Prenom.empty()) return homonymes.front();
      const bool homonyme = !nombre(x->IndexGenreCodeNom, CleRessource(Professeur, ANom, ACode), 3).empty() ||
                            !nombre(x->IndexGenrePrenomNom, CleRessource(Professeur, ANom, {}, APrenom), 3).empty();
      return creer(ACode, APrenom, homonyme);
    }
    if (!ACode.empty()) {
      if (const uint32_t n = seul(nombre(x->IndexGenreCodeNom, CleRessource(Professeur, ANom, ACode), 3))) return n;
      if (unique && unique->Code.empty()) return homonymes.front();
      return creer(ACode, {}, true);
    }
    if (unique) return homonymes.front();
    return creer({}, {}, true);
  });
}

uint32_t TrouverOuCreerProfesseurParCAS(const std::string& AIdentifiantCAS, const std::string& AIdentifiant,
                                        const std::string& ANom, bool APeutCreer, bool& AHomonyme, bool& ACree,
                                        bool APeutAffecterIdentifiants, int32_t AApportAnnuel,
                                        const std::string& APrenom, const std::string& ACode) {
  AHomonyme = ACree = false;
  if (AIdentifiantCAS.empty() && AIdentifiant.empty())
    return TrouverOuCreerProfesseur(ANom, ACode, APrenom, APeutCreer, AHomonyme, ACree, AApportAnnuel);
  return SurBase("TrouverOuCreerProfesseurParCAS", [&](TBaseXiZK& B) -> uint32_t {
    const uint32_t trouve = !AIdentifiantCAS.empty() ? RequetesZK(B)->Professeurs->ProfesseurDeLoginCAS(AIdentifiantCAS)
                                                     : RessourceParIdentifiant(B, Professeur, AIdentifiant);
    if (const TypeRessource* p = Ressource(B, trouve)) {
      if (!AIdentifiant.empty() && AIdentifiant != p->Identifiant) return 0;
      const bool codeDiffere = !p->Code.empty() && !ACode.empty() && p->Code != ACode;
      if (!ANom.empty()) return !EgalesSansCasse(ANom, p->Nom) || codeDiffere ? 0 : trouve;
      return (!APrenom.empty() && !EgalesSansCasse(APrenom, p->Prenom)) || codeDiffere ? 0 : trouve;
    }
    if (!APeutCreer || !APeutAffecterIdentifiants || ANom.empty()) return 0;
    const uint32_t n = TrouverOuCreerProfesseur(ANom, ACode, APrenom, true, AHomonyme, ACree, AApportAnnuel);
    if (ACree) {
      if (!AIdentifiantCAS.empty())
        ProfesseurModifierIdentifiantCAS(n, TypeLoginChiffre::De(AIdentifiantCAS));
      else
        RessourceModifierIdentifiant(n, AIdentifiant);
    }
    return n;
  });
}

// ---- Curricula and modules

uint32_t TrouverCursus(const std::string& ALibelle, const std::string& ACode, bool ASeul) {
  return SurBase("TrouverCursus", [&](TBaseXiZK& B) -> uint32_t {
    TypeCursus cle;
    cle.Libelle = ALibelle;
    cle.Code = ACode;
    if (const uint32_t n = Premier(B.XiCursus, B.XiCursus->IndexLibelleCode, cle)) return n;
    if (!ACode.empty() || !ASeul) return 0;
    const std::vector<uint32_t> seuls = Tous(B.XiCursus, B.XiCursus->IndexLibelleCode, cle, 1);
    return seuls.size() == 1 ? seuls.front() : 0;
  });
}

uint32_t TrouverOuCreerCursus(const std::string& ALibelle, const std::string& ACode, bool& ACree) {
  ACree = false;
  if (const uint32_t n = TrouverCursus(ALibelle, ACode, true)) return n;
  return SurBase("TrouverOuCreerCursus", [&](TBaseXiZK& B) -> uint32_t {
    if (!Creation<IServiceCursus>(B, "IServiceCursus.Creer",
                                  [&](IServiceCursus& s, uint32_t& n) { s.Creer(ALibelle, ACode, n); }))
      return 0;
    const uint32_t n = TrouverCursus(ALibelle, ACode, false);
    ACree = n != 0;
    return n;
  });
}

uint32_t TrouverOuCreerModule(const std::string& ALibelle, const std::string& ACode, bool& ACree) {
  ACree = false;
  return SurBase("TrouverOuCreerModule", [&](TBaseXiZK& B) -> uint32_t {
    TypeModule cle;
    cle.Libelle = ALibelle;
    cle.Code = ACode;
    if (!ACode.empty()) {
      if (const uint32_t n = Premier(B.XiModule, B.XiModule->IndexLibelleCode, cle)) return n;
    } else {
      const std::vector<uint32_t> seuls = Tous(B.XiModule, B.XiModule->IndexLibelleCode, cle, 1);
      if (seuls.size() == 1) return seuls.front();
    }
    const uint32_t cree =
        Creation<IServiceModule>(B, "IServiceModule.CreerAvecCode",
                                 [&](IServiceModule& s, uint32_t& n) { s.CreerAvecCode(ALibelle, ACode, n); });
    ACree = cree != 0 && B.XiModule->Contenu(cree);
    return ACree ? cree : 0;
  });
}

uint32_t TrouverOuCreerLienCursusModule(uint32_t ACursus, uint32_t AModule, bool& ACree) {
  ACree = false;
  return SurBase("TrouverOuCreerLienCursusModule", [&](TBaseXiZK& B) {
    TypeRelationCursusModule cle;
    cle.NumeroCursus = ACursus;
    cle.NumeroModule = AModule;
    return ChercherOuCreer(
        ACree, [&] { return Premier(B.XiRelationCursusModule, B.XiRelationCursusModule->IndexCursusModule, cle); },
        [&] {
          return Creation<IServiceCursus>(B, "IServiceCursus.AjouterModule", [&](IServiceCursus& s, uint32_t& n) {
            s.AjouterModule(ACursus, AModule, n);
          });
        });
  });
}

uint32_t TrouverOuCreerLibelleMatiereCursus(const std::string& ALibelle, uint32_t AElement, bool& ACree) {
  ACree = false;
  return SurBase("TrouverOuCreerLibelleMatiereCursus", [&](TBaseXiZK& B) -> uint32_t {
    for (uint32_t libelle : B.XiLibelleMatiereCursus->ChercherParLibelle(ALibelle)) {
      const std::vector<uint32_t> appartenances = B.XiMatiereCursus->ChercherParNumeroLibelle(libelle);
      if (AElement == 0
              ? appartenances.empty()
              : !appartenances.empty() && B.XiMatiereCursus->Contenu(appartenances.front())->NumeroElement == AElement)
        return libelle;
    }
    const uint32_t cree =
        Creation<IServiceMatiereCursus>(B, "IServiceMatiereCursus.CreerLibelle",
                                        [&](IServiceMatiereCursus& s, uint32_t& n) { s.CreerLibelle(ALibelle, 0, n); });
    ACree = cree != 0;
    return cree;
  });
}

uint32_t TrouverOuCreerMatiereCursus(uint32_t AMatiere, uint32_t AElement, TypeGenreApport AGenre, uint32_t ALibelle,
                                     bool& ACree) {
  ACree = false;
  return SurBase("TrouverOuCreerMatiereCursus", [&](TBaseXiZK& B) {
    return ChercherOuCreer(
        ACree, [&] { return B.XiMatiereCursus->TrouverMatiereCursus(AGenre, AElement, AMatiere); },
        [&] {
          return Creation<IServiceMatiereCursus>(
              B, "IServiceMatiereCursus.CreerPourLElementDuGenre", [&](IServiceMatiereCursus& s, uint32_t& n) {
                s.CreerPourLElementDuGenre(AMatiere, AGenre, AElement, ALibelle != 0 ? NA_AuChoix : NA_Obligatoire, 0,
                                           ALibelle, n);
              });
        });
  });
}

bool ModifierQuotiteMatiereCursus(uint32_t AMatiereCursus, uint32_t AType, int32_t ADuree) {
  return SurBase("ModifierQuotiteMatiereCursus", [&](TBaseXiZK& B) {
           return Creation<IServiceMatiereCursus>(
               B, "IServiceMatiereCursus.ModifierQuotite",
               [&](IServiceMatiereCursus& s, uint32_t& n) { s.ModifierQuotite(AMatiereCursus, AType, ADuree, n); });
         }) != 0;
}

}  // namespace korvo
