#include "planning/entites/ImplServiceZK_MatiereCursus.h"

#include <algorithm>
#include <exception>
#include <map>
#include <string>
#include <tuple>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesCursus.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_ApportCursus.h"
#include "planning/schema/TableZK_Cursus.h"
#include "planning/schema/TableZK_LibelleMatiereCursus.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_MatiereCursus.h"
#include "planning/schema/TableZK_Module.h"
#include "planning/schema/TableZK_PersonnalisationCursus.h"
#include "planning/schema/TableZK_RelationCursusModule.h"
#include "planning/schema/TableZK_TypologieCours.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/ResultatBaseZK.h"
#include "planning/services/ResultatDebug.h"

namespace korvo {

namespace {

// The batch's failed elements, 0 when it answered no batch result.
int32_t NombreEchecs(const TRef<IResultat>& AResultat) {
  const TRef<IResultatOperationTableau> lot = Supports<IResultatOperationTableau>(AResultat.get());
  return lot ? static_cast<int32_t>(lot->GetEchecs().size()) : 0;
}

}  // namespace

void TServiceMatiereCursus::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserResultatBaseZK();
  InitialiserResultatDebug();
  InitialiserSerialisateurNumeroArticle();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceMatiereCursus>();
  TBaseXiZK& b = *BaseZK();
  const std::vector<TXiClientServeur_*> elements = b.AssocParGenre().Tables(InfoType<TypeGenreApport>());
  const auto numero = [&](const char* AMethode, const char* AParametre, TXiClientServeur_* ATable) {
    DeclarerParametreNumeroArticle(info.get(), AMethode, AParametre, ATable);
  };
  const auto element = [&](const char* AMethode, const char* AParametre, const char* AGenre) {
    DeclarerParametreNumeroEtGenreArticle(info.get(), AMethode, AParametre, elements, AGenre);
  };
  numero("CreerLibelle", "ANumeroCree", b.XiLibelleMatiereCursus);
  numero("CreerPourLElementDuGenre", "ANumeroMatiere", b.XiMatiere);
  element("CreerPourLElementDuGenre", "ANumeroElement", "AGenre");
  numero("CreerPourLElementDuGenre", "ANumeroLibelle", b.XiLibelleMatiereCursus);
  numero("CreerPourLElementDuGenre", "ANumeroCree", b.XiMatiereCursus);
  numero("AjouterMatieresPourElementsDuGenre", "ATableauMatieres.Elements", b.XiMatiere);
  element("AjouterMatieresPourElementsDuGenre", "ATableauElements.Elements", "AGenre");
  numero("ModifierMatieresDesLibelles", "ATableauMatieresAjoutees.Elements", b.XiMatiere);
  numero("ModifierMatieresDesLibelles", "ATableauMatieresEnlevees.Elements", b.XiMatiere);
  numero("ModifierMatieresDesLibelles", "ATableauLibelles.Elements", b.XiLibelleMatiereCursus);
  // The element numbers given before their genre cannot be read from the network: those calls are refused there.
  element("DupliquerLesMatieresDeLElementDuGenre", "ANumeroNouvelElement", "AGenre");
  numero("ModifierNatureEtECTS", "ANumeroMatiereCursus", b.XiMatiereCursus);
  numero("ModifierQuotite", "ANumeroMatiereCursus", b.XiMatiereCursus);
  numero("ModifierQuotite", "ANumeroType", b.XiTypologieCours);
  numero("ModifierQuotite", "ANumeroCree", b.XiApportCursus);
  numero("ModifierQuotitesPourTableau", "ATableauMatieresCursus.Elements", b.XiMatiereCursus);
  numero("ModifierQuotitesPourTableau", "ANumeroType", b.XiTypologieCours);
  numero("ModifierTableauLibelles", "ATableauLibelles.Elements", b.XiLibelleMatiereCursus);
  numero("ModifierNaturePourTableau", "ATableauMatieresCursus.Elements", b.XiMatiereCursus);
  numero("ModifierECTSPourTableau", "ATableauMatieresCursus.Elements", b.XiMatiereCursus);
  numero("ModifierECTSPourTableauLibelles", "ATableauLibelles.Elements", b.XiLibelleMatiereCursus);
  numero("Supprimer", "ANumeroMatiereCursus", b.XiMatiereCursus);
  numero("SupprimerTableau", "ATableauMatieresCursus.Elements", b.XiMatiereCursus);
  numero("SupprimerMatieresPourTableau", "ATableauMatieresCursus.Elements", b.XiMatiereCursus);
  numero("SupprimerMatieresPourTableau", "ATableauLibelles.Elements", b.XiLibelleMatiereCursus);
  element("SupprimerApportsDeLElementDuGenre", "ANumeroElement", "AGenre");
  numero("SupprimerApportDeLElementDuGenreEtMatiere", "ANumeroMatiere", b.XiMatiere);
  numero("SupprimerApportsDeLElementDuGenreEtTableauMatieres", "ATableauMatieres.Elements", b.XiMatiere);
  numero("EnleverApportCursus", "ANumeroApportCursus", b.XiApportCursus);
  numero("EnleverTableauApportsCursus", "ATableauApportsCursus.Elements", b.XiApportCursus);
  RecenserProxyEntite<IServiceMatiereCursus>(this);
}

// ---- Shared steps ----

TXiClientServeur_* TServiceMatiereCursus::TableElement(TypeGenreApport AGenre) const {
  switch (AGenre) {
    case ApportCursus:
      return BaseZK()->XiCursus;
    case ApportModule:
      return BaseZK()->XiModule;
  }
  DeclencherContexteIncorrect();
}

void TServiceMatiereCursus::VerifierElement(TypeGenreApport AGenre, uint32_t AElement) const {
  if (AGenre == ApportModule)
    VerifierExistence(BaseZK()->XiModule, AElement);
  else if (TableElement(AGenre))
    VerifierExistence(BaseZK()->XiCursus, AElement);
}

std::vector<uint32_t> TServiceMatiereCursus::CursusDeLElement(TypeGenreApport AGenre, uint32_t AElement) const {
  if (AGenre == ApportModule) return BaseZK()->XiRelationCursusModule->ListeCursusDeModule(AElement);
  return {AElement};
}

void TServiceMatiereCursus::VerifierRegleLibelle(const std::string& ALibelle,
                                                 const std::vector<uint32_t>& ACursus) const {
  if (!ACursus.empty() && RequetesZK(*BaseZK())->Cursus->LibelleUtiliseDansCursus(ALibelle, ACursus))
    DeclencherResultat<TResultatBaseLibelleMatiereExisteDansCursus>();
}

// ---- Creations ----

void TServiceMatiereCursus::CreerLibelle(const std::string& ALibelle, double AECTS, uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  VerifierAppelant(&DroitModifierCursus);
  if (ALibelle.empty()) DeclencherResultat<TResultatBaseCreationImpossible>();
  TypeLibelleMatiereCursus libelle;
  BaseZK()->XiLibelleMatiereCursus->InitialiserArticle(libelle);
  libelle.Libelle = ALibelle;
  libelle.ECTS = AECTS;
  ANumeroCree = BaseZK()->XiLibelleMatiereCursus->CreerArticle(libelle);
}

void TServiceMatiereCursus::CreerPourLElementDuGenre(uint32_t ANumeroMatiere, TypeGenreApport AGenre,
                                                     uint32_t ANumeroElement, TypeNatureApport ANature, double AECTS,
                                                     uint32_t ANumeroLibelle, uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  TBaseXiZK& b = *BaseZK();
  EnTransaction([&] {
    TypeMatiereCursus ligne;
    b.XiMatiereCursus->InitialiserArticle(ligne);
    VerifierExistence(b.XiMatiere, ANumeroMatiere);
    VerifierElement(AGenre, ANumeroElement);
    VerifierAppelant(&DroitModifierCursus);
    ligne.GenreApport = AGenre;
    ligne.NumeroElement = ANumeroElement;
    ligne.NumeroMatiere = ANumeroMatiere;
    ligne.Nature = ANature;
    ligne.NumeroLibelle = ANumeroLibelle;
    ligne.ECTS = AECTS;
    ANumeroCree = b.XiMatiereCursus->CreerArticle(ligne);
  });
}

TRef<IResultat> TServiceMatiereCursus::AjouterMatieresPourElementsDuGenre(const std::vector<uint32_t>& ATableauMatieres,
                                                                          TypeGenreApport AGenre,
                                                                          const std::vector<uint32_t>& ATableauElements,
                                                                          TypeNatureApport ANature,
                                                                          const std::string& ALibelle, double AECTS,
                                                                          TypeOptionOperationTableau AOption) {
  VerifierAppelant(&DroitModifierCursus);
  if (ATableauMatieres.empty()) return nullptr;
  TBaseXiZK& b = *BaseZK();
  TRef<IEditionResultatOperationTableau> r = CreerResultatCreationTableau(false);
  r->DefinirTable(TableElement(AGenre));
  TRef<IResultat> resultat;
  // A refusal that ends the call takes the labels it created with it.
  EnTransaction([&] {
    for (const uint32_t element : ATableauElements) {
      uint32_t libelle = 0;
      if (ANature == NA_AuChoix) {
        libelle = RequetesZK(b)->Cursus->LibelleAuChoix(element, AGenre, ALibelle);
        if (libelle == 0) {
          VerifierRegleLibelle(ALibelle, CursusDeLElement(AGenre, element));
          CreerLibelle(ALibelle, 0, libelle);
        }
      }
      size_t echecs = 0;
      for (const uint32_t matiere : ATableauMatieres) {
        try {
          uint32_t cree = 0;
          CreerPourLElementDuGenre(matiere, AGenre, element, ANature, AECTS, libelle, cree);
        } catch (const std::exception& e) {
          ++echecs;
          r->AjouterException(e, element, AOption);
          continue;
        }
        r->AjouterResultatElement(nullptr, element, AOption);
      }
      // A label no row of the element took; one that rows use stays.
      TXiLibelleMatiereCursus& libelles = *b.XiLibelleMatiereCursus;
      if (echecs == ATableauMatieres.size() && libelle != 0 && libelles.ArticleExiste(libelle) &&
          !libelles.EstReference(libelle))
        libelles.Supprimer(libelle);
    }
    resultat = r->Terminer(AOption);
  });
  return resultat;
}

TRef<IResultat> TServiceMatiereCursus::ModifierMatieresDesLibelles(
    const std::vector<uint32_t>& ATableauMatieresAjoutees, const std::vector<uint32_t>& ATableauMatieresEnlevees,
    TypeGenreApport AGenre, const std::vector<uint32_t>& ATableauLibelles, TypeOptionOperationTableau AOption) {
  VerifierAppelant(&DroitModifierCursus);
  if (ATableauMatieresAjoutees.empty() && ATableauMatieresEnlevees.empty()) return nullptr;
  TBaseXiZK& b = *BaseZK();
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
  r->DefinirTable(b.XiMatiere);
  const auto appliquer = [&](uint32_t AMatiere, auto&& AOperation) {
    try {
      AOperation();
    } catch (const std::exception& e) {
      r->AjouterException(e, AMatiere, AOption);
      return;
    }
    r->AjouterResultatElement(nullptr, AMatiere, AOption);
  };
  for (const uint32_t libelle : ATableauLibelles) {
    const uint32_t element = RequetesZK(b)->Cursus->ElementDeLibelle(libelle);
    for (const uint32_t matiere : ATableauMatieresAjoutees)
      appliquer(matiere, [&] {
        uint32_t cree = 0;
        CreerPourLElementDuGenre(matiere, AGenre, element, NA_AuChoix, 0, libelle, cree);
      });
    for (const uint32_t matiere : ATableauMatieresEnlevees)
      appliquer(matiere, [&] { SupprimerApportElementMatiere(element, AGenre, matiere); });
  }
  return r->Terminer(AOption);
}

void TServiceMatiereCursus::DupliquerLesMatieresDeLElementDuGenre(uint32_t ANumeroElementADupliquer,
                                                                  TypeGenreApport AGenre,
                                                                  uint32_t ANumeroNouvelElement) {
  if (AppelDistant()) DeclencherContexteIncorrect();
  TBaseXiZK& b = *BaseZK();
  EnTransaction([&] {
    std::vector<uint32_t> lignes =
        b.XiMatiereCursus->ChercherParGenreApportEtNumeroElement(AGenre, ANumeroElementADupliquer);
    std::sort(lignes.begin(), lignes.end());
    std::map<uint32_t, uint32_t> copiesLibelles;
    for (const uint32_t n : lignes) {
      const TypeMatiereCursus source = *b.XiMatiereCursus->Contenu(n);
      uint32_t libelle = 0;
      if (source.Nature == NA_AuChoix && source.NumeroLibelle != 0) {
        const auto [copie, premiere] = copiesLibelles.try_emplace(source.NumeroLibelle, 0);
        if (premiere) {
          TypeLibelleMatiereCursus ancien;
          b.XiLibelleMatiereCursus->LireArticleExistant(source.NumeroLibelle, ancien);
          CreerLibelle(ancien.Libelle, ancien.ECTS, copie->second);
        }
        libelle = copie->second;
      }
      TypeMatiereCursus ligne;
      b.XiMatiereCursus->InitialiserArticle(ligne);
      ligne.NumeroMatiere = source.NumeroMatiere;
      ligne.GenreApport = source.GenreApport;
      ligne.NumeroElement = ANumeroNouvelElement;
      ligne.Nature = source.Nature;
      ligne.NumeroLibelle = libelle;
      ligne.ECTS = source.ECTS;
      const uint32_t nouvelle = b.XiMatiereCursus->CreerArticle(ligne);
      // The copy's own transaction holds the quotas too: a failure takes the whole copy back.
      for (const uint32_t a : b.XiApportCursus->ChercherParNumeroMatiereCursus(n)) {
        TypeApportCursus apport = *b.XiApportCursus->Contenu(a);
        apport.Ident = 0;
        apport.NumeroMatiereCursus = nouvelle;
        std::ignore = b.XiApportCursus->CreerArticle(apport);
      }
    }
  });
}

// ---- Modifications ----

void TServiceMatiereCursus::ModifierNatureEtECTS(uint32_t ANumeroMatiereCursus, TypeNatureApport ANature,
                                                 double AECTS) {
  VerifierAppelant(&DroitModifierCursus);
  TXiMatiereCursus& xi = *BaseZK()->XiMatiereCursus;
  VerifierModificationAutorisee(&xi, ANumeroMatiereCursus);
  TypeMatiereCursus ligne;
  xi.LireArticleExistant(ANumeroMatiereCursus, ligne);
  ligne.Nature = ANature;
  ligne.ECTS = AECTS;
  xi.ModifierArticle(ANumeroMatiereCursus, ligne);
}

void TServiceMatiereCursus::ModifierQuotite(uint32_t ANumeroMatiereCursus, uint32_t ANumeroType, int32_t ADuree,
                                            uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  VerifierAppelant(&DroitModifierCursus);
  TBaseXiZK& b = *BaseZK();
  TXiApportCursus& xi = *b.XiApportCursus;
  const uint32_t quotite = xi.TrouverApportCursus(ANumeroMatiereCursus, ANumeroType);
  if (quotite != 0 && ADuree != 0) {
    ModifierChampArticle(xi, quotite, &TypeApportCursus::QuotiteMatiere, ADuree);
    ANumeroCree = quotite;
  } else if (quotite != 0) {
    EnleverApportCursus(quotite);
  } else if (ADuree != 0) {
    VerifierExistence(b.XiMatiereCursus, ANumeroMatiereCursus);
    VerifierExistence(b.XiTypologieCours, ANumeroType);
    TypeApportCursus apport;
    xi.InitialiserArticle(apport);
    apport.NumeroMatiereCursus = ANumeroMatiereCursus;
    apport.NumeroType = ANumeroType;
    apport.QuotiteMatiere = ADuree;
    ANumeroCree = xi.CreerArticle(apport);
  }
}

TRef<IResultat> TServiceMatiereCursus::ModifierQuotitesPourTableau(const std::vector<uint32_t>& ATableauMatieresCursus,
                                                                   uint32_t ANumeroType, int32_t ADuree,
                                                                   TypeOptionOperationTableau AOption) {
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
  return OperationTableau(r.get(), BaseZK()->XiMatiereCursus, ATableauMatieresCursus, AOption, [&](uint32_t n) {
    uint32_t cree = 0;
    ModifierQuotite(n, ANumeroType, ADuree, cree);
  });
}

void TServiceMatiereCursus::RenommerLibelle(uint32_t ALibelle, const std::string& ATexte,
                                            TypeGenreApport AGenreApport) {
  VerifierAppelant(&DroitModifierCursus);
  TBaseXiZK& b = *BaseZK();
  TXiLibelleMatiereCursus& xi = *b.XiLibelleMatiereCursus;
  TypeLibelleMatiereCursus libelle;
  xi.LireArticleExistant(ALibelle, libelle);
  if (ComparerChaines(libelle.Libelle, ATexte, NORM_IGNORECASE) == 0) return;
  // An empty text is no choice label (no label of that text can be created).
  if (ATexte.empty()) DeclencherResultat<TResultatBaseModificationImpossible>();
  const TRequetesCursus& requetes = *RequetesZK(b)->Cursus;
  const uint32_t element = requetes.ElementDeLibelle(ALibelle);
  std::vector<uint32_t> cursus;
  if (AGenreApport == ApportModule) {
    if (requetes.LibelleAuChoix(element, ApportModule, ATexte) != 0)
      DeclencherResultat<TResultatBaseLibelleMatiereExisteDansCursus>();
    cursus = CursusDeLElement(ApportModule, element);
  } else {
    cursus = {element};
  }
  VerifierRegleLibelle(ATexte, cursus);
  VerifierModificationAutorisee(&xi, ALibelle);
  libelle.Libelle = ATexte;
  xi.ModifierArticle(ALibelle, libelle);
}

TRef<IResultat> TServiceMatiereCursus::ModifierTableauLibelles(const std::vector<uint32_t>& ATableauLibelles,
                                                               const std::string& ALibelle,
                                                               TypeGenreApport AGenreApport,
                                                               TypeOptionOperationTableau AOption) {
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
  return OperationTableau(r.get(), BaseZK()->XiLibelleMatiereCursus, ATableauLibelles, AOption,
                          [&](uint32_t n) { RenommerLibelle(n, ALibelle, AGenreApport); });
}

TRef<IResultat> TServiceMatiereCursus::ModifierNaturePourTableau(const std::vector<uint32_t>& ATableauMatieresCursus,
                                                                 TypeNatureApport ANature,
                                                                 TypeOptionOperationTableau AOption) {
  TXiMatiereCursus& xi = *BaseZK()->XiMatiereCursus;
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
  return OperationTableau(r.get(), &xi, ATableauMatieresCursus, AOption, [&](uint32_t n) {
    VerifierAppelant(&DroitModifierCursus);
    ModifierChampArticle(xi, n, &TypeMatiereCursus::Nature, ANature);
  });
}

TRef<IResultat> TServiceMatiereCursus::ModifierECTSPourTableau(const std::vector<uint32_t>& ATableauMatieresCursus,
                                                               double AECTS, TypeOptionOperationTableau AOption) {
  TXiMatiereCursus& xi = *BaseZK()->XiMatiereCursus;
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
  return OperationTableau(r.get(), &xi, ATableauMatieresCursus, AOption, [&](uint32_t n) {
    VerifierAppelant(&DroitModifierCursus);
    ModifierChampArticle(xi, n, &TypeMatiereCursus::ECTS, AECTS);
  });
}

TRef<IResultat> TServiceMatiereCursus::ModifierECTSPourTableauLibelles(const std::vector<uint32_t>& ATableauLibelles,
                                                                       double AECTS,
                                                                       TypeOptionOperationTableau AOption) {
  TXiLibelleMatiereCursus& xi = *BaseZK()->XiLibelleMatiereCursus;
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
  return OperationTableau(r.get(), &xi, ATableauLibelles, AOption, [&](uint32_t n) {
    VerifierAppelant(&DroitModifierCursus);
    ModifierChampArticle(xi, n, &TypeLibelleMatiereCursus::ECTS, AECTS);
  });
}

// ---- Deletions ----

void TServiceMatiereCursus::SupprimerLibelle(uint32_t ALibelle) {
  TBaseXiZK& b = *BaseZK();
  TXiLibelleMatiereCursus& xi = *b.XiLibelleMatiereCursus;
  VerifierSuppressionAutorisee(&xi, ALibelle);
  EnTransaction([&] {
    VerifierAppelant(&DroitModifierCursus);
    VerifierExistence(&xi, ALibelle);
    const std::vector<uint32_t> lignes = b.XiMatiereCursus->ChercherParNumeroLibelle(ALibelle);
    if (!lignes.empty()) Exiger(SupprimerTableau(lignes, OOT_AnnulerSiErreur));
    if (xi.ArticleExiste(ALibelle)) xi.Supprimer(ALibelle);
  });
}

void TServiceMatiereCursus::Supprimer(uint32_t ANumeroMatiereCursus) {
  TBaseXiZK& b = *BaseZK();
  TXiMatiereCursus& xi = *b.XiMatiereCursus;
  EnTransaction([&] {
    VerifierSuppressionAutorisee(&xi, ANumeroMatiereCursus);
    VerifierAppelant(&DroitModifierCursus);
    TypeMatiereCursus ligne;
    xi.LireArticleExistant(ANumeroMatiereCursus, ligne);
    const std::vector<uint32_t> quotites = b.XiApportCursus->ChercherParNumeroMatiereCursus(ANumeroMatiereCursus);
    if (!quotites.empty()) Exiger(EnleverTableauApportsCursus(quotites, OOT_AnnulerSiErreur));
    // The last row of a choice takes its label.
    const bool avecLibelle = ligne.NumeroLibelle != 0 && xi.ChercherParNumeroLibelle(ligne.NumeroLibelle).size() == 1;
    xi.Supprimer(ANumeroMatiereCursus);
    if (avecLibelle) SupprimerLibelle(ligne.NumeroLibelle);
  });
}

TRef<IResultat> TServiceMatiereCursus::SupprimerTableau(const std::vector<uint32_t>& ATableauMatieresCursus,
                                                        TypeOptionOperationTableau AOption) {
  return SupprimerTableauDe(BaseZK()->XiMatiereCursus, ATableauMatieresCursus, AOption,
                            [&](uint32_t n) { Supprimer(n); });
}

void TServiceMatiereCursus::SupprimerMatieresPourTableau(const std::vector<uint32_t>& ATableauMatieresCursus,
                                                         const std::vector<uint32_t>& ATableauLibelles,
                                                         int32_t& ANombreEchecs, TypeOptionOperationTableau AOption) {
  ANombreEchecs = 0;
  VerifierAppelant(&DroitModifierCursus);
  TBaseXiZK& b = *BaseZK();
  ANombreEchecs = NombreEchecs(SupprimerTableau(ATableauMatieresCursus, AOption));
  std::vector<uint32_t> libelles;
  for (const uint32_t l : ATableauLibelles)
    if (b.XiLibelleMatiereCursus->ArticleExiste(l)) libelles.push_back(l);
  if (libelles.empty()) return;
  const TRef<IResultat> resultat =
      SupprimerTableauDe(b.XiLibelleMatiereCursus, libelles, AOption, [&](uint32_t l) { SupprimerLibelle(l); });
  if (NombreEchecs(resultat) == 0) return;
  for (const uint32_t l : libelles)
    if (b.XiLibelleMatiereCursus->ArticleExiste(l))
      ANombreEchecs += static_cast<int32_t>(b.XiMatiereCursus->ChercherParNumeroLibelle(l).size());
}

void TServiceMatiereCursus::SupprimerApportsDeLElementDuGenre(TypeGenreApport AGenre, uint32_t ANumeroElement,
                                                              TypeOptionOperationTableau AOption) {
  VerifierAppelant(&DroitModifierCursus);
  TBaseXiZK& b = *BaseZK();
  VerifierElement(AGenre, ANumeroElement);
  const std::vector<uint32_t> lignes = b.XiMatiereCursus->ChercherParGenreApportEtNumeroElement(AGenre, ANumeroElement);
  if (lignes.empty()) return;
  const int32_t echecs = NombreEchecs(SupprimerTableau(lignes, AOption));
  if (echecs != 0)
    JournaliserEchec("Base", "Matières de l'élément " + std::to_string(ANumeroElement) + " non toutes supprimées",
                     std::to_string(echecs) + " échec(s)");
}

void TServiceMatiereCursus::SupprimerApportElementMatiere(uint32_t AElement, TypeGenreApport AGenre,
                                                          uint32_t AMatiere) {
  TXiMatiereCursus& xi = *BaseZK()->XiMatiereCursus;
  VerifierElement(AGenre, AElement);
  Supprimer(xi.TrouverMatiereCursus(AGenre, AElement, AMatiere));
}

void TServiceMatiereCursus::SupprimerApportDeLElementDuGenreEtMatiere(uint32_t ANumeroElement, TypeGenreApport AGenre,
                                                                      uint32_t ANumeroMatiere) {
  if (AppelDistant()) DeclencherContexteIncorrect();
  SupprimerApportElementMatiere(ANumeroElement, AGenre, ANumeroMatiere);
}

TRef<IResultat> TServiceMatiereCursus::SupprimerApportsDeLElementDuGenreEtTableauMatieres(
    const std::vector<uint32_t>& ATableauMatieres, uint32_t ANumeroElement, TypeGenreApport AGenre,
    TypeOptionOperationTableau AOption) {
  if (AppelDistant()) DeclencherContexteIncorrect();
  return SupprimerTableauDe(BaseZK()->XiMatiere, ATableauMatieres, AOption,
                            [&](uint32_t m) { SupprimerApportElementMatiere(ANumeroElement, AGenre, m); });
}

void TServiceMatiereCursus::EnleverApportCursus(uint32_t ANumeroApportCursus) {
  TBaseXiZK& b = *BaseZK();
  EnTransaction([&] {
    VerifierAppelant(&DroitModifierCursus);
    VerifierSuppressionAutorisee(b.XiApportCursus, ANumeroApportCursus);
    TXiPersonnalisationCursus& personnalisations = *b.XiPersonnalisationCursus;
    for (const uint32_t p : personnalisations.ChercherParNoApportCursus(ANumeroApportCursus))
      personnalisations.Supprimer(p);
    b.XiApportCursus->Supprimer(ANumeroApportCursus);
  });
}

TRef<IResultat> TServiceMatiereCursus::EnleverTableauApportsCursus(const std::vector<uint32_t>& ATableauApportsCursus,
                                                                   TypeOptionOperationTableau AOption) {
  return SupprimerTableauDe(BaseZK()->XiApportCursus, ATableauApportsCursus, AOption,
                            [&](uint32_t n) { EnleverApportCursus(n); });
}

}  // namespace korvo
