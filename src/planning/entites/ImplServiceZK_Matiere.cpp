#include "planning/entites/ImplServiceZK_Matiere.h"

#include <algorithm>
#include <string_view>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "planning/entites/ServiceZK_IncompatibiliteMatieres.h"
#include "planning/entites/ServiceZK_MatiereCursus.h"
#include "planning/requetes/MatiereEtMobilite.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_MatiereCursus.h"
#include "planning/schema/TableZK_RelationMatieres.h"
#include "planning/schema/TableZK_RelationProgrammeRessource.h"
#include "planning/schema/TableZK_RelationRessourceMatiere.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/ImplServiceZK_Cours.h"
#include "planning/services/PremiersCaracteres.h"
#include "planning/services/ResultatBaseZK.h"
#include "planning/services/ServiceZK_Famille.h"
#include "planning/services/ServicesVoisinsRessource.h"

namespace korvo {

void TServiceMatiere::DefinirProxies() {
  InitialiserResultatBaseZK();
  InitialiserSerialisateurNumeroArticle();
  TBaseXiZK& b = *BaseZK();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceMatiere>();
  TXiMatiere* xi = b.XiMatiere;
  const auto numero = [&](std::string_view AMethode) {
    DeclarerParametreNumeroArticle(info.get(), AMethode, "ANumeroMatiere", xi);
  };
  const auto tableau = [&](std::string_view AMethode) {
    DeclarerParametreNumeroArticle(info.get(), AMethode, "ATableauMatieres.Elements", xi);
  };
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCree", xi);
  for (const char* m : {"ModifierChampsImportation", "ModifierCode", "ModifierLibelle", "ModifierNomComplet",
                        "ModifierIdentifiant", "ModifierCoeff"})
    numero(m);
  tableau("ModifierMHJDuTableau");
  tableau("ModifierMHHDuTableau");
  for (const char* m : {"ModifierMaxHeuresJour", "ModifierMaxHeuresHebdo", "ModifierCouleur"}) numero(m);
  tableau("ModifierCouleurTableau");
  numero("ModifierPublication");
  tableau("ModifierPublicationTableau");
  numero("ModifierNonImprimable");
  numero("ModifierProprio");
  DeclarerParametreNumeroArticle(info.get(), "ModifierProprio", "ANumeroCopieUtilisateur", b.XiCopieUtilisateur);
  tableau("ModifierProprioTableau");
  DeclarerParametreNumeroArticle(info.get(), "ModifierProprioTableau", "ANumeroCopieUtilisateur", b.XiCopieUtilisateur);
  tableau("EffacerIdentifiantTableau");
  numero("Supprimer");
  tableau("SupprimerTableau");
  RecenserProxyEntite<IServiceMatiere>(this);
}

// ---- Creation ----

void TServiceMatiere::Creer(const std::string& ACode, const std::string& ALibelle, TColor ACouleur,
                            uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  VerifierAppelant(&DroitCreerMatieres);
  TBaseXiZK& b = *BaseZK();
  uint32_t cree = 0;
  EnTransaction([&] {
    TypeMatiere matiere;
    b.XiMatiere->InitialiserArticle(matiere);
    matiere.CodeMatiere = PremiersCaracteres(ACode, kTailleCode);
    matiere.Libelle = PremiersCaracteres(ALibelle, kTailleLibelle);
    matiere.CouleurMatiere = ACouleur;
    cree = b.XiMatiere->CreerArticle(matiere);
    if (matiere.Libelle != NomMatiereReservationSalles() && matiere.Libelle != NomMatiereAPreciser()) {
      uint32_t relation = 0;
      ServiceIncompatibiliteMatieres(b)->Creer(cree, cree, relation);
    }
  });
  ANumeroCree = cree;
}

// ---- Modifications ----

template <class F>
void TServiceMatiere::Modifier(uint32_t ANumeroMatiere, F&& AChanger) {
  VerifierAppelant(&DroitModifierMatieres);
  TXiMatiere& xi = *BaseZK()->XiMatiere;
  VerifierModificationAutorisee(&xi, ANumeroMatiere);
  TypeMatiere matiere;
  xi.LireArticleExistant(ANumeroMatiere, matiere);
  if (AChanger(matiere)) xi.ModifierArticle(ANumeroMatiere, matiere);
}

void TServiceMatiere::VerifierMaxHeuresJour(int32_t AMaxHeuresJour) const {
  if (AMaxHeuresJour < 0 || AMaxHeuresJour > BaseZK()->ParametresTemps->GetPlacesParJour())
    DeclencherResultat<TResultatBaseModificationElementImpossible>();
}

void TServiceMatiere::VerifierMaxHeuresHebdo(int32_t AMaxHeuresHebdo) const {
  if (AMaxHeuresHebdo < 0 || AMaxHeuresHebdo > BaseZK()->ParametresTemps->NombrePlacesSemaine())
    DeclencherResultat<TResultatBaseModificationElementImpossible>();
}

void TServiceMatiere::VerifierIdentifiantLibre(const std::string& AIdentifiant, uint32_t AAutoriser) const {
  if (AIdentifiant.empty()) return;
  TXiMatiere& xi = *BaseZK()->XiMatiere;
  TypeMatiere cle;
  cle.Identifiant = AIdentifiant;
  for (uint32_t n : xi.IndexIdentifiant->ChercherNumeros(cle).Items())
    if (n != AAutoriser && xi.Contenu(n)->Identifiant == AIdentifiant)
      DeclencherResultat<TResultatBaseIdentifiantDejaAffecte>();
}

void TServiceMatiere::ModifierChampsImportation(uint32_t ANumeroMatiere, const std::string& ACode,
                                                const std::string& ALibelle, const std::string& ALibelleLong,
                                                int32_t AMaxHeuresJour, int32_t AMaxHeuresHebdo,
                                                const std::string& AIdentifiant) {
  VerifierAppelant(&DroitModifierMatieres);
  VerifierModificationAutorisee(BaseZK()->XiMatiere, ANumeroMatiere);
  // The rules of the single operations, so that an import stores nothing they would refuse; the identifier the
  // subject already holds is kept.
  VerifierMaxHeuresJour(AMaxHeuresJour);
  VerifierMaxHeuresHebdo(AMaxHeuresHebdo);
  VerifierIdentifiantLibre(AIdentifiant, ANumeroMatiere);
  EnTransaction([&] {
    Modifier(ANumeroMatiere, [&](TypeMatiere& AMatiere) {
      AMatiere.CodeMatiere = PremiersCaracteres(ACode, kTailleCode);
      AMatiere.Libelle = PremiersCaracteres(ALibelle, kTailleLibelle);
      AMatiere.NomComplet = ALibelleLong;
      AMatiere.MaxHeuresJour = AMaxHeuresJour;
      AMatiere.MaxHeuresHebdo = AMaxHeuresHebdo;
      AMatiere.Identifiant = AIdentifiant;
      return true;
    });
  });
}

void TServiceMatiere::ModifierCode(uint32_t ANumeroMatiere, const std::string& ACode) {
  Modifier(ANumeroMatiere, [&](TypeMatiere& AMatiere) {
    if (AMatiere.CodeMatiere == ACode) return false;
    AMatiere.CodeMatiere = PremiersCaracteres(ACode, kTailleCode);
    return true;
  });
}

void TServiceMatiere::ModifierLibelle(uint32_t ANumeroMatiere, const std::string& ALibelle) {
  Modifier(ANumeroMatiere, [&](TypeMatiere& AMatiere) {
    if (AMatiere.Libelle == ALibelle) return false;
    AMatiere.Libelle = PremiersCaracteres(ALibelle, kTailleLibelle);
    return true;
  });
}

void TServiceMatiere::ModifierNomComplet(uint32_t ANumeroMatiere, const std::string& ANomComplet) {
  Modifier(ANumeroMatiere, [&](TypeMatiere& AMatiere) {
    if (AMatiere.NomComplet == ANomComplet) return false;
    AMatiere.NomComplet = ANomComplet;
    return true;
  });
}

void TServiceMatiere::ModifierIdentifiant(uint32_t ANumeroMatiere, const std::string& AIdentifiant) {
  Modifier(ANumeroMatiere, [&](TypeMatiere& AMatiere) {
    // Any holder refuses it, this subject included.
    VerifierIdentifiantLibre(AIdentifiant, 0);
    AMatiere.Identifiant = AIdentifiant;
    return true;
  });
}

void TServiceMatiere::ModifierCoeff(uint32_t ANumeroMatiere, uint32_t ACoeff) {
  Modifier(ANumeroMatiere, [&](TypeMatiere& AMatiere) {
    AMatiere.CoeffCCCA = ACoeff;
    return true;
  });
}

void TServiceMatiere::ModifierMaxHeuresJour(uint32_t ANumeroMatiere, int32_t AMaxHeuresJour) {
  VerifierAppelant(&DroitModifierMatieres);
  VerifierModificationAutorisee(BaseZK()->XiMatiere, ANumeroMatiere);
  VerifierMaxHeuresJour(AMaxHeuresJour);
  Modifier(ANumeroMatiere, [&](TypeMatiere& AMatiere) {
    AMatiere.MaxHeuresJour = AMaxHeuresJour;
    return true;
  });
}

void TServiceMatiere::ModifierMaxHeuresHebdo(uint32_t ANumeroMatiere, int32_t AMaxHeuresHebdo) {
  VerifierAppelant(&DroitModifierMatieres);
  VerifierModificationAutorisee(BaseZK()->XiMatiere, ANumeroMatiere);
  VerifierMaxHeuresHebdo(AMaxHeuresHebdo);
  Modifier(ANumeroMatiere, [&](TypeMatiere& AMatiere) {
    AMatiere.MaxHeuresHebdo = AMaxHeuresHebdo;
    return true;
  });
}

void TServiceMatiere::ModifierCouleur(uint32_t ANumeroMatiere, TColor ACouleur) {
  Modifier(ANumeroMatiere, [&](TypeMatiere& AMatiere) {
    AMatiere.CouleurMatiere = ACouleur;
    return true;
  });
}

void TServiceMatiere::ModifierPublication(uint32_t ANumeroMatiere, bool AEstPublie) {
  Modifier(ANumeroMatiere, [&](TypeMatiere& AMatiere) {
    AMatiere.EstPublie = AEstPublie;
    return true;
  });
}

void TServiceMatiere::ModifierNonImprimable(uint32_t ANumeroMatiere, bool ANonImprimable) {
  Modifier(ANumeroMatiere, [&](TypeMatiere& AMatiere) {
    AMatiere.NonImprimable = ANonImprimable;
    return true;
  });
}

void TServiceMatiere::ModifierProprio(uint32_t ANumeroMatiere, uint32_t ANumeroCopieUtilisateur) {
  Modifier(ANumeroMatiere, [&](TypeMatiere& AMatiere) {
    AMatiere.Proprietaire = ANumeroCopieUtilisateur;
    return true;
  });
}

// ---- Batches ----

template <class F>
TRef<IResultat> TServiceMatiere::ModifierTableau(const std::vector<uint32_t>& ATableauMatieres,
                                                 TypeOptionOperationTableau AOption, F&& AModifier) {
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
  return OperationTableau(r.get(), BaseZK()->XiMatiere, ATableauMatieres, AOption,
                          [&](uint32_t n) { EnTransaction([&] { AModifier(n); }); });
}

TRef<IResultat> TServiceMatiere::ModifierMHJDuTableau(const std::vector<uint32_t>& ATableauMatieres,
                                                      int32_t AMaxHeuresJour, TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableauMatieres, AOption, [&](uint32_t n) { ModifierMaxHeuresJour(n, AMaxHeuresJour); });
}

TRef<IResultat> TServiceMatiere::ModifierMHHDuTableau(const std::vector<uint32_t>& ATableauMatieres,
                                                      int32_t AMaxHeuresHebdo, TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableauMatieres, AOption, [&](uint32_t n) { ModifierMaxHeuresHebdo(n, AMaxHeuresHebdo); });
}

TRef<IResultat> TServiceMatiere::ModifierCouleurTableau(const std::vector<uint32_t>& ATableauMatieres, TColor ACouleur,
                                                        TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableauMatieres, AOption, [&](uint32_t n) { ModifierCouleur(n, ACouleur); });
}

TRef<IResultat> TServiceMatiere::ModifierPublicationTableau(const std::vector<uint32_t>& ATableauMatieres,
                                                            bool AEstPublie, TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableauMatieres, AOption, [&](uint32_t n) { ModifierPublication(n, AEstPublie); });
}

TRef<IResultat> TServiceMatiere::ModifierProprioTableau(const std::vector<uint32_t>& ATableauMatieres,
                                                        uint32_t ANumeroCopieUtilisateur,
                                                        TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableauMatieres, AOption, [&](uint32_t n) { ModifierProprio(n, ANumeroCopieUtilisateur); });
}

TRef<IResultat> TServiceMatiere::EffacerIdentifiantTableau(const std::vector<uint32_t>& ATableauMatieres,
                                                           TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableauMatieres, AOption, [&](uint32_t n) { ModifierIdentifiant(n, {}); });
}

// ---- Deletion ----

void TServiceMatiere::SupprimerDependances(uint32_t ANumeroMatiere) {
  TBaseXiZK& b = *BaseZK();
  // The programme associations that name the subject, each whole (its rows share one IdentRPR); a failure is
  // journalled and the others go on.
  std::vector<uint32_t> associations;
  for (uint32_t n : b.XiRelationProgrammeRessource->ChercherParNumeroMatiere(ANumeroMatiere))
    associations.push_back(b.XiRelationProgrammeRessource->Contenu(n)->IdentRPR);
  std::sort(associations.begin(), associations.end());
  associations.erase(std::unique(associations.begin(), associations.end()), associations.end());
  if (!associations.empty()) {
    TRef<IServiceProgramme> programmes = ServiceProgramme(b);
    for (uint32_t ident : associations) {
      try {
        programmes->EnleverLeServiceAssocieI(ident);
      } catch (const std::exception&) {
        JournaliserExceptionCourante("Base", "Association de programme " + std::to_string(ident) + " de la matière " +
                                                 std::to_string(ANumeroMatiere) + " non enlevée");
      }
    }
  }
  // Each incompatibility from the subject takes its mirror with it.
  const std::vector<uint32_t> incompatibilites = b.XiRelationMatieres->ChercherParNumeroMatiere1(ANumeroMatiere);
  if (!incompatibilites.empty())
    Exiger(ServiceIncompatibiliteMatieres(b)->SupprimerTableau(incompatibilites, OOT_AnnulerSiErreur));
  const std::vector<uint32_t> cursus = b.XiMatiereCursus->ChercherParNumeroMatiere(ANumeroMatiere);
  if (!cursus.empty()) Exiger(ServiceMatiereCursus(b)->SupprimerTableau(cursus, OOT_AnnulerSiErreur));
  Exiger(ServiceFamille(b)->EnleverSousFamillesAElementDuGenre(GF_Matieres, ANumeroMatiere, OOT_AnnulerSiErreur));
  TXiRelationRessourceMatiere& ressources = *b.XiRelationRessourceMatiere;
  const std::vector<uint32_t> relations = ressources.ListeRelationsDeMatiere(ANumeroMatiere);
  if (!relations.empty()) {
    TRef<IServiceRessource> service = ServiceRessource(b);
    for (uint32_t n : relations) {
      const TypeRelationRessourceMatiere relation = *ressources.Contenu(n);
      service->EnleverMatiere(relation.NumeroRessource, relation.GenreRessource, ANumeroMatiere);
    }
  }
}

TRef<IResultat> TServiceMatiere::Supprimer(uint32_t ANumeroMatiere) {
  TBaseXiZK& b = *BaseZK();
  EnTransaction([&] {
    VerifierAppelant(&DroitSupprimerMatieres);
    if (MatiereEstUtilisee(b, ANumeroMatiere)) DeclencherResultat<TResultatBaseSuppressionElementImpossible>();
    VerifierSuppressionAutorisee(b.XiMatiere, ANumeroMatiere);
    SupprimerDependances(ANumeroMatiere);
    b.XiMatiere->Supprimer(ANumeroMatiere);
  });
  return nullptr;
}

TRef<IResultat> TServiceMatiere::SupprimerTableau(const std::vector<uint32_t>& ATableauMatieres,
                                                  TypeOptionOperationTableau AOption) {
  return SupprimerTableauDe(BaseZK()->XiMatiere, ATableauMatieres, AOption, [&](uint32_t n) { return Supprimer(n); });
}

}  // namespace korvo
