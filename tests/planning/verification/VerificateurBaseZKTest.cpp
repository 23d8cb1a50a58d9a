// The planning base's verifier on the generated evaluation planning: the registration of its table verifiers, the
// reference correctors of every declaration (one broken reference each, reported then repaired), the correction
// classes' retry rule and the simple checks' edge cases.
#include "planning/verification/VerificateurBaseZK.h"

#include <gtest/gtest.h>

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include <cstring>
#include <map>
#include <set>

#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableCP_Entete.h"
#include "planning/schema/TableCP_Imports.h"
#include "planning/schema/TableCP_LettreEnvoyee.h"
#include "planning/schema/TableCP_LettreType.h"
#include "planning/schema/TableCP_SMSEnvoye.h"
#include "planning/schema/TableCP_Signature.h"
#include "planning/schema/TableZK_AbsenceEleve.h"
#include "planning/schema/TableZK_AnnulationCours.h"
#include "planning/schema/TableZK_Appel.h"
#include "planning/schema/TableZK_ApportCursus.h"
#include "planning/schema/TableZK_Appreciation.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/schema/TableZK_Calendrier.h"
#include "planning/schema/TableZK_CalendrierNotation.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_CopieGroupeUtilisateur.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_CoutHoraire.h"
#include "planning/schema/TableZK_Cursus.h"
#include "planning/schema/TableZK_DemandeReservation.h"
#include "planning/schema/TableZK_Devoir.h"
#include "planning/schema/TableZK_DisponibiliteCours.h"
#include "planning/schema/TableZK_DisponibiliteRessource.h"
#include "planning/schema/TableZK_Documents.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Entete.h"
#include "planning/schema/TableZK_Entreprises.h"
#include "planning/schema/TableZK_Etablissements.h"
#include "planning/schema/TableZK_Famille.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/schema/TableZK_LettreEnvoyee.h"
#include "planning/schema/TableZK_LibelleMatiereCursus.h"
#include "planning/schema/TableZK_LiensPartie.h"
#include "planning/schema/TableZK_Lieu.h"
#include "planning/schema/TableZK_MaquetteBulletin.h"
#include "planning/schema/TableZK_MaquetteReleve.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_MatiereCursus.h"
#include "planning/schema/TableZK_MemoCours.h"
#include "planning/schema/TableZK_ModaliteAdmission.h"
#include "planning/schema/TableZK_ModeleCours.h"
#include "planning/schema/TableZK_Module.h"
#include "planning/schema/TableZK_ModuleNotation.h"
#include "planning/schema/TableZK_MotifAbsence.h"
#include "planning/schema/TableZK_MotifAnnulation.h"
#include "planning/schema/TableZK_NoteDEleve.h"
#include "planning/schema/TableZK_Partition.h"
#include "planning/schema/TableZK_Pays.h"
#include "planning/schema/TableZK_Periode.h"
#include "planning/schema/TableZK_PeriodeNotation.h"
#include "planning/schema/TableZK_PersonnalisationCursus.h"
#include "planning/schema/TableZK_Personnel.h"
#include "planning/schema/TableZK_Programme.h"
#include "planning/schema/TableZK_ProgrammeContenu.h"
#include "planning/schema/TableZK_ProtectionCours.h"
#include "planning/schema/TableZK_ProtectionModeleCours.h"
#include "planning/schema/TableZK_ProtectionRessource.h"
#include "planning/schema/TableZK_Province.h"
#include "planning/schema/TableZK_PublicationSurInternet.h"
#include "planning/schema/TableZK_QuotitesProfesseur.h"
#include "planning/schema/TableZK_RegroupementCours.h"
#include "planning/schema/TableZK_RelationAnnulationCoursRessource.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationCoursCursus.h"
#include "planning/schema/TableZK_RelationCoutProfesseur.h"
#include "planning/schema/TableZK_RelationCursusModule.h"
#include "planning/schema/TableZK_RelationDevoirRessourcePeriodeNotation.h"
#include "planning/schema/TableZK_RelationEleveServiceNotation.h"
#include "planning/schema/TableZK_RelationFamille.h"
#include "planning/schema/TableZK_RelationLogisticienSalle.h"
#include "planning/schema/TableZK_RelationMatieres.h"
#include "planning/schema/TableZK_RelationModeleCoursFamille.h"
#include "planning/schema/TableZK_RelationParenteCours.h"
#include "planning/schema/TableZK_RelationPeriodeNotationModuleNotation.h"
#include "planning/schema/TableZK_RelationPeriodeNotationServiceNotation.h"
#include "planning/schema/TableZK_RelationProfesseurDiplome.h"
#include "planning/schema/TableZK_RelationProgrammeRessource.h"
#include "planning/schema/TableZK_RelationRessourceEleve.h"
#include "planning/schema/TableZK_RelationRessourceMatiere.h"
#include "planning/schema/TableZK_RelationRessourcePartition.h"
#include "planning/schema/TableZK_RelationRessourcePeriodeNotation.h"
#include "planning/schema/TableZK_RelationRessourceServiceNotation.h"
#include "planning/schema/TableZK_RelationRessources.h"
#include "planning/schema/TableZK_RelationServiceNotationModuleNotation.h"
#include "planning/schema/TableZK_RelationServicesNotation.h"
#include "planning/schema/TableZK_RelationsDemandeReservation.h"
#include "planning/schema/TableZK_Responsables.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_RessourceCursus.h"
#include "planning/schema/TableZK_SMSEnvoye.h"
#include "planning/schema/TableZK_SMSType.h"
#include "planning/schema/TableZK_ServiceNotation.h"
#include "planning/schema/TableZK_Site.h"
#include "planning/schema/TableZK_SousFamille.h"
#include "planning/schema/TableZK_Stages.h"
#include "planning/schema/TableZK_TrajetSite.h"
#include "planning/schema/Type_OptionsMaquette.h"
#include "planning/verification/CorrecteursTablesZK.h"
#include "planning/verification/VerificateursTablesZK.h"
#include "planning/verification/Verification.h"
#include "planning/verification/VerificationsSimplesZK.h"

namespace korvo::tests {
namespace {

std::unique_ptr<TBaseXiZK> PlanningGenere() {
  InitialiserVerification();
  InitialiserRequetesPlanning();
  std::unique_ptr<TBaseXiZK> base = TBaseXiZK::Construire("Genere", TRef<IGestionUtilisateurConnecte>());
  GenererPlanning(*base, TProfilPlanning::Evaluation());
  return base;
}

TRef<TVerificateurBaseZK> Verificateur(TBaseXiZK& base) {
  return TRef<TVerificateurBaseZK>(Creer<TVerificateurBaseZK>(&base, uint8_t{4}, false).release());
}

// What the tests need of one table whatever its record: an article to damage, its references valid, and a
// Cardinal of a record read or written without checks.
struct TTableEssai {
  TXiClientServeur_* Table = nullptr;
  // An article to damage; `cible` gives an existing article of a referenced table (0: none).
  std::function<uint32_t(const std::function<uint32_t(TXiClientServeur_*, uint32_t)>& cible)> CreerArticle;
  std::function<uint32_t(uint32_t, int32_t)> Lire;
  std::function<void(uint32_t, int32_t, uint32_t)> Ecrire;
  std::function<void(uint32_t, int32_t, uint8_t)> EcrireOctet;
  // The broken references of the article, empty when none.
  std::function<std::string(uint32_t)> ReferencesValides;
  std::function<TListeReferencements(uint32_t)> Invalides;
};

// Every text field and the identifier of the record made unique (the tables' unique indexes then take a copy).
template <class T>
T Unique(T article) {
  static int compteur = 0;
  ++compteur;
  boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_any_access>>([&](auto membre) {
    using TypeChamp = std::remove_cvref_t<decltype(article.*membre.pointer)>;
    if constexpr (std::is_same_v<TypeChamp, std::string>) article.*membre.pointer = "Essai" + std::to_string(compteur);
    if constexpr (std::is_same_v<TypeChamp, uint32_t>)
      if (std::string_view(membre.name) == "Ident") article.*membre.pointer = 0x40000000u + compteur;
  });
  return article;
}

template <class T>
TTableEssai TableEssai(TXiClientServeur<T>* table) {
  TTableEssai e;
  e.Table = table;
  // An existing article that nothing references and whose references are valid; otherwise a copy of an existing
  // article when the table takes one, or a default record, whose broken references then point to existing articles.
  e.CreerArticle = [table](const std::function<uint32_t(TXiClientServeur_*, uint32_t)>& cible) -> uint32_t {
    for (uint32_t n : *table)
      if (!table->EstReference(n) && table->ReferencementsInvalides(table->Contenu(n)).empty()) return n;
    uint32_t numero = 0;
    for (uint32_t n : *table) {
      numero = table->CreerArticleLocal(Unique(*table->Contenu(n)));
      break;
    }
    if (numero == 0) numero = table->CreerArticleLocal(Unique(T{}));
    if (numero == 0) return 0;
    // The broken references point to the first existing targets, then to the next ones while the table refuses
    // the record (a unique index).
    for (uint32_t rang = 0; rang < 16; ++rang) {
      T copie = *table->Contenu(numero);
      for (int passe = 0; passe < 3; ++passe)
        for (const TReferencement* r : table->ReferencementsInvalides(&copie)) {
          TXiClientServeur_* dest = r->TableDest(&copie);
          uint32_t valeur = dest ? cible(dest, rang) : 0;
          auto* impl = dynamic_cast<const TImplReferencement*>(r);
          if (valeur != 0 && impl && impl->ParIdent()) valeur = dest->IdentDeNumero(valeur);
          r->EcrireValeur(&copie, valeur);
        }
      if (table->EcrireArticle(numero, copie) && table->ReferencementsInvalides(table->Contenu(numero)).empty()) break;
    }
    return numero;
  };
  e.Lire = [table](uint32_t numero, int32_t decalage) {
    uint32_t valeur = 0;
    std::memcpy(&valeur, reinterpret_cast<const char*>(table->Contenu(numero)) + decalage, sizeof valeur);
    return valeur;
  };
  e.Ecrire = [table](uint32_t numero, int32_t decalage, uint32_t valeur) {
    T copie = *table->Contenu(numero);
    std::memcpy(reinterpret_cast<char*>(&copie) + decalage, &valeur, sizeof valeur);
    ASSERT_TRUE(table->EcrireArticle(numero, copie));
  };
  e.EcrireOctet = [table](uint32_t numero, int32_t decalage, uint8_t valeur) {
    T copie = *table->Contenu(numero);
    std::memcpy(reinterpret_cast<char*>(&copie) + decalage, &valeur, 1);
    ASSERT_TRUE(table->EcrireArticle(numero, copie));
  };
  e.Invalides = [table](uint32_t numero) { return table->ReferencementsInvalides(table->Contenu(numero)); };
  e.ReferencesValides = [table](uint32_t numero) {
    std::string invalides;
    for (const TReferencement* r : table->ReferencementsInvalides(table->Contenu(numero)))
      invalides += r->ToString() + " ";
    return invalides;
  };
  return e;
}

// clang-format off
#define KORVO_TABLES_REFERENCEES(X) \
  X(ReferenceAvantageEnNature, TXiAvantageEnNature) \
  X(ReferenceLibelleMatiereCursus, TXiLibelleMatiereCursus) \
  X(ReferencePays, TXiPays) \
  X(ReferenceProvince, TXiProvince) \
  X(ReferenceActiviteEntreprise, TXiActiviteEntreprise) \
  X(ReferenceFonctionDansEntreprise, TXiFonctionDansEntreprise) \
  X(ReferenceModaliteAdmission, TXiModaliteAdmission) \
  X(ReferenceProfession, TXiProfession) \
  X(ReferenceSituation, TXiSituation) \
  X(ReferenceLienParente, TXiLienParente) \
  X(ReferenceRegroupementCours, TXiRegroupementCours) \
  X(ReferenceMotifAnnulation, TXiMotifAnnulation) \
  X(ReferenceSite, TXiSite) \
  X(ReferenceCalendrierNotation, TXiCalendrierNotation) \
  X(ReferenceSMSType, TXiSMSType)
// clang-format on

// The tables of every verifier, by verifier name without "TVerificateur".
std::map<std::string, TTableEssai> TablesEssai(TBaseXiZK& base) {
  std::map<std::string, TTableEssai> tables;
#define KORVO_TABLE_ESSAI(Nom, Xi) \
  if (Xi* t = base.Table<Xi>()) tables.emplace(#Nom, TableEssai(t));
  KORVO_VERIFICATEURS_CP(KORVO_TABLE_ESSAI)
  KORVO_VERIFICATEURS_ZK(KORVO_TABLE_ESSAI)
  // Referenced tables without verifier, under names no verifier has ("Reference...").
  KORVO_TABLES_REFERENCEES(KORVO_TABLE_ESSAI)
#undef KORVO_TABLE_ESSAI
  return tables;
}

// An existing article of the table (the first), or a fresh one when the table is verified and empty.
class TCibles {
 public:
  explicit TCibles(std::map<std::string, TTableEssai>& tables) : FTables(tables) {}
  uint32_t operator()(TXiClientServeur_* table, uint32_t rang) {
    uint32_t dernier = 0;
    for (uint32_t n = 1; n <= table->Xi().Nombre() + 64; ++n)
      if (table->Xi().ArticleExiste(n)) {
        dernier = n;
        if (rang-- == 0) return n;
      }
    if (dernier != 0) return dernier;
    if (FProfondeur > 3) return 0;
    for (auto& [nom, t] : FTables)
      if (t.Table == table) {
        ++FProfondeur;
        const uint32_t n = t.CreerArticle(*this);
        --FProfondeur;
        return n;
      }
    return 0;
  }

 private:
  std::map<std::string, TTableEssai>& FTables;
  int FProfondeur = 0;
};

// ---- Registration ----

TEST(VerificateurBaseZK, UnVerificateurParTableSousLeNomDeSaClasse) {
  std::unique_ptr<TBaseXiZK> base = PlanningGenere();
  TRef<TVerificateurBaseZK> verificateur = Verificateur(*base);
  const auto& tables = verificateur->VerificateursTables();
  EXPECT_EQ(tables.size(), 101u);
  std::set<std::string> noms;
  for (const auto& [table, v] : tables) {
    noms.insert(std::string(v->NomClasse()));
    EXPECT_EQ(v->FXiObj->NomTable(), table);
  }
  for (const char* nom : {"TVerificateurAbsenceEleve", "TVerificateurRelationCours", "TVerificateurTrajetSite",
                          "TVerificateurEnteteCP", "TVerificateurFichierExterne", "TVerificateurSMSEnvoyeCP"})
    EXPECT_TRUE(noms.count(nom)) << nom;
  // Each verifier verifies TXi<Table> (or the planning class derived from the shared one).
  EXPECT_EQ(verificateur->GetVerificateurTable(base->XiRelationCours)->NomClasse(), "TVerificateurRelationCours");
  EXPECT_EQ(verificateur->GetVerificateurTable(base->XiLettreEnvoyee)->NomClasse(), "TVerificateurLettreEnvoyeeCP");
  for (const char* sans : {"TXiActiviteEntreprise",
                           "TXiAvantageEnNature",
                           "TXiCalendrierNotation",
                           "TXiFonctionDansEntreprise",
                           "TXiJourFerie",
                           "TXiLibelleMatiereCursus",
                           "TXiLienParente",
                           "TXiSorelo",
                           "TXiMailType",
                           "TXiModaliteAdmission",
                           "TXiModificationTraduction",
                           "TXiMotifAnnulation",
                           "TXiPays",
                           "TXiPonderation",
                           "TXiProfession",
                           "TXiProvince",
                           "TXiRegroupementCours",
                           "TXiSite",
                           "TXiSituation",
                           "TXiSMSType",
                           "TXiSourceImportAuto",
                           "TXiStatutProfesseur",
                           "TXiTypologieCours"})
    EXPECT_FALSE(tables.count(sans)) << sans;
  // The letters and SMS carry their two specific checks after the table's own.
  const auto& lettres = verificateur->GetVerificateurTable(base->XiLettreEnvoyee)->VerificationsArticles();
  ASSERT_EQ(lettres.size(), 2u);
  EXPECT_EQ(lettres[0]->NomClasse(), "TVerificateurDestinataireDeLettreEnvoyee");
  EXPECT_EQ(lettres[1]->NomClasse(), "TVerificateurCibleDeLettreEnvoyee");
  const auto& sms = verificateur->GetVerificateurTable(base->XiSMSEnvoye)->VerificationsArticles();
  ASSERT_EQ(sms.size(), 2u);
  EXPECT_EQ(sms[0]->NomClasse(), "TVerificateurDestinataireDeSMSEnvoye");
  EXPECT_EQ(sms[1]->NomClasse(), "TVerificateurCibleDeSMSEnvoye");
}

TEST(VerificateurBaseZK, ChaqueChampDeclareExisteEtEstUnCardinal) {
  std::unique_ptr<TBaseXiZK> base = PlanningGenere();
  TRef<TVerificateurBaseZK> verificateur = Verificateur(*base);
  std::map<std::string, size_t> declares;
  for (const TDeclarationCorrecteur& d : DeclarationsCorrecteurs())
    ++declares["TVerificateur" + std::string(d.Verificateur)];
  EXPECT_EQ(DeclarationsCorrecteurs().size(), 227u);
  size_t verificateursAvecCorrecteurs = 0;
  for (const auto& [table, v] : verificateur->VerificateursTables()) {
    const std::string nom(v->NomClasse());
    EXPECT_EQ(v->CorrecteursArticles().size(), declares[nom]) << nom;
    if (!v->CorrecteursArticles().empty()) ++verificateursAvecCorrecteurs;
  }
  EXPECT_EQ(verificateursAvecCorrecteurs, 92u);
}

// ---- The corrector table, one broken reference per declaration ----

// An article left broken by a refused repair leaves the base (when nothing refers to it).
void SupprimerSiNonReference(TTableEssai& t, uint32_t numero) {
  if (!t.Table->EstReference(numero)) t.Table->Supprimer(numero);
}

TEST(VerificateurBaseZK, ChaqueCorrecteurSignalePuisRepare) {
  std::unique_ptr<TBaseXiZK> base = PlanningGenere();
  TRef<TVerificateurBaseZK> verificateur = Verificateur(*base);
  std::map<std::string, TTableEssai> tables = TablesEssai(*base);
  TRef<IOptionsVerificationRapports> rapport = CreerOptionsVerification(OV_Complete);
  TRef<IOptionsVerificationRapports> reparation = CreerOptionsVerification(OV_Complete | OV_Reparer);
  constexpr uint32_t kCasse = 0x7FFFFF01;
  std::vector<std::string> Refusees, SansRegle;
  // The principal letter header, the default of the report templates.
  if (NumeroArticleParDefaut(base.get(), TArticleParDefaut::Entete) == 0) {
    TypeEnteteCP entete;
    entete.Libelle = "Principal";
    entete.OrigineCreation = OCE_Pre_Principal;
    base->XiEntete->NumeroEntetePrincipal = base->XiEntete->CreerArticle(entete);
  }
  for (const TDeclarationCorrecteur& d : DeclarationsCorrecteurs()) {
    SCOPED_TRACE("TVerificateur" + std::string(d.Verificateur) + "." + std::string(d.Champ));
    ASSERT_TRUE(tables.count(std::string(d.Verificateur)));
    TTableEssai& t = tables[std::string(d.Verificateur)];
    TVerificateurTable* v = verificateur->GetVerificateurTable(t.Table);
    const TInfoChamp* champ = nullptr;
    for (const auto& [c, correcteur] : v->CorrecteursArticles())
      if (c->FNomChamp == d.Champ) champ = c;
    ASSERT_TRUE(champ);
    TCibles cibles(tables);
    const uint32_t numero = t.CreerArticle(std::function<uint32_t(TXiClientServeur_*, uint32_t)>(std::ref(cibles)));
    ASSERT_NE(numero, 0u);
    ASSERT_EQ(t.ReferencesValides(numero), "");
    const uint32_t avant = t.Lire(numero, champ->FOffset);
    t.Ecrire(numero, champ->FOffset, kCasse);
    // A reference whose target table follows a kind (Administre.Genre just before the number) is broken under a
    // kind that names a table.
    if (d.Champ.ends_with("NumeroAdministre"))
      for (uint8_t genre = 0; genre < 8 && t.Invalides(numero).empty(); ++genre)
        t.EcrireOctet(numero, champ->FOffset - 4, genre);
    const TImplReferencement* regle = nullptr;
    for (const TReferencement* r : t.Invalides(numero))
      if (r->Champ() == champ) regle = dynamic_cast<const TImplReferencement*>(r);
    if (!regle) {
      // The table declares no reference on the field: nothing to repair.
      SansRegle.push_back("TVerificateur" + std::string(d.Verificateur) + "." + std::string(d.Champ));
      t.Ecrire(numero, champ->FOffset, avant);
      continue;
    }
    // Set to 0, a reference that may not be null is refused by the table: reported, the article left as it was.
    const bool refusee = d.Genre == TGenreCorrecteur::Zero && !regle->NullAutorise();
    if (refusee) Refusees.push_back("TVerificateur" + std::string(d.Verificateur) + "." + std::string(d.Champ));

    // Options 8: reported, nothing changed.
    TRef<IErreur> constat = v->VerifierReferencements(rapport.get(), nullptr);
    ASSERT_TRUE(constat);
    EXPECT_NE(constat->GetTexte().find("Article numéro " + std::to_string(numero) + " : "), std::string::npos);
    ASSERT_TRUE(t.Table->Xi().ArticleExiste(numero));
    EXPECT_EQ(t.Lire(numero, champ->FOffset), kCasse);

    // Options 9: repaired by the declared kind.
    TRef<IErreur> repare = v->VerifierReferencements(reparation.get(), nullptr);
    ASSERT_TRUE(repare);
    switch (d.Genre) {
      case TGenreCorrecteur::Suppression:
        EXPECT_FALSE(t.Table->Xi().ArticleExiste(numero)) << repare->GetTexte();
        break;
      case TGenreCorrecteur::Zero:
        ASSERT_TRUE(t.Table->Xi().ArticleExiste(numero)) << repare->GetTexte();
        if (refusee) {
          EXPECT_NE(repare->GetTexte().find("Modification article impossible"), std::string::npos);
          EXPECT_EQ(t.Lire(numero, champ->FOffset), kCasse);
          t.Ecrire(numero, champ->FOffset, 0);
          SupprimerSiNonReference(t, numero);
        } else {
          EXPECT_EQ(t.Lire(numero, champ->FOffset), 0u) << repare->GetTexte();
        }
        break;
      case TGenreCorrecteur::Defaut: {
        const uint32_t defaut = NumeroArticleParDefaut(base.get(), d.ParDefaut);
        EXPECT_NE(defaut, 0u);
        ASSERT_TRUE(t.Table->Xi().ArticleExiste(numero)) << repare->GetTexte();
        EXPECT_EQ(t.Lire(numero, champ->FOffset), defaut) << repare->GetTexte();
        break;
      }
    }
    EXPECT_FALSE(v->VerifierReferencements(rapport.get(), nullptr)) << t.ReferencesValides(numero);
  }
  // The references the table refuses to set to 0.
  EXPECT_EQ(Refusees, (std::vector<std::string>{"TVerificateurLettreTypeCP.NumeroFichierExterne"}));
  // The declared fields that the table does not check as references.
  EXPECT_EQ(SansRegle, (std::vector<std::string>{"TVerificateurProtectionRessource.Administre.NumeroAdministre"}));
}

}  // namespace
}  // namespace korvo::tests
