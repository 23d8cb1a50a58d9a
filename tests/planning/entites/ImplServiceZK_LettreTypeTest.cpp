// The letter-template service: its contract, the creation with the document and the names refused, the download
// and the presence mark, the restoration from the originals, the deletion that detaches follow-ups, sent letters and
// absences, the protected templates and the remote guard.
#include "planning/entites/ImplServiceZK_LettreType.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "DeclarationsEssai.h"
#include "EntitesEssai.h"
#include "EntitesTempsEssai.h"
#include "planning/schema/ConfigurationFichierExterne.h"
#include "planning/schema/TableZK_AbsenceEleve.h"
#include "planning/schema/TableZK_Entete.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/schema/TableZK_LettreEnvoyee.h"
#include "planning/schema/TableZK_LettreType.h"
#include "planning/stockage/ServicesStockageZK.h"

namespace korvo::tests {
namespace {

namespace fs = std::filesystem;

// The product's folders, the originals' root moved below the test's folder.
class TConfigurationOriginauxEssai : public TConfigurationFichierExterneZK {
 public:
  TConfigurationOriginauxEssai(TBaseXiZK* ABase, fs::path ARacine)
      : TConfigurationFichierExterneZK(ABase), FRacine(std::move(ARacine)) {}

 protected:
  void AvantAjoutGenre(TInfosGenreFichierExterne& AInfos) override {
    if (AInfos.FGenre == TServiceLettreTypeCP::GenreLettresOriginales) AInfos.FRepertoireRacinePrincipal = FRacine;
  }

 private:
  fs::path FRacine;
};
class TInstanciateurOriginauxEssai : public TObjetInterfacable,
                                     public virtual IInstanciateurConfigurationFichierExterne {
  KORVO_INTERFACES(TObjetInterfacable, IInstanciateurConfigurationFichierExterne)
 public:
  TInstanciateurOriginauxEssai(TBaseXiZK* ABase, fs::path ARacine)
      : TObjetInterfacable(true), FBase(ABase), FRacine(std::move(ARacine)) {}
  TRef<IConfigurationFichierExterne> Instancier() override {
    return TRef<IConfigurationFichierExterne>(CreerRef<TConfigurationOriginauxEssai>(FBase, FRacine));
  }

 private:
  TBaseXiZK* FBase;
  fs::path FRacine;
};

class ServiceLettreType : public EntitesServies {
 protected:
  ServiceLettreType() {
    Xi->XiFichierExterne->SetInstanciateurConfiguration(
        Creer<TInstanciateurOriginauxEssai>(Xi.get(), dossier / "Programme").release());
    Xi->XiFichierExterne->SetNomBase((dossier / "Lycee.zek").string());
    Liste->AjouterProxy(
        TRef<IProxyServiceInvocable>(
            CreerRef<TProxyServiceLocal>(IServiceAbsenceEleve::IID, static_cast<IServiceAbsenceEleve*>(&Absences)))
            .get());
  }
  ~ServiceLettreType() override { Liste->SetProxy(IServiceAbsenceEleve::IID, nullptr); }

  static std::vector<uint8_t> Octets(std::string_view ATexte) { return {ATexte.begin(), ATexte.end()}; }
  uint32_t Modele(const std::string& ANom, const std::string& ALibelle, const std::string& ADocument = "{\\rtf1}") {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] {
      std::ignore = Service->Creer(ANom, Octets(ADocument), OCLT_Utilisateur, ALibelle, CM_Absence, TDateTime(46000.5),
                                   GI_Parent, GI_Etudiant, OptionVisibiliteMessage(OVM_Etudiants), n);
    });
    return n;
  }
  const TypeLettreTypeCP& Contenu(uint32_t AModele) { return *Xi->XiLettreType->Contenu(AModele); }
  fs::path Document(uint32_t AModele) {
    const TypeFichierExterne& f = *Xi->XiFichierExterne->Contenu(Contenu(AModele).NumeroFichierExterne);
    return fs::path(Xi->XiFichierExterne->GetRepertoireRacine(f.Genre)) / f.CheminRelatif;
  }
  std::vector<uint8_t> Telecharger(uint32_t AModele, TRef<IResultat>& AResultat) {
    std::vector<uint8_t> octets;
    AppelEnTransaction(
        *Xi, [&] { AResultat = korvo::ServiceLettreTypeServeur(*Liste)->RecupererStreamFichier(AModele, octets); });
    return octets;
  }

  TJournalEntites Journal;
  TAbsenceEssai Absences{*Xi, Journal};
  TRef<IServiceLettreType> Service{korvo::ServiceLettreType(*Liste)};
};

TEST_F(ServiceLettreType, ContratEtAccesseurs) {
  TXiLettreType* xi = Xi->XiLettreType;
  VerifierContrat<IServiceLettreType>(
      "{66DA0DB8-8604-4C1D-AA50-D805120F577A}",
      {"ModifierNomFichier", "ModifierStreamFichier", "ModifierEnregistrementStreamFichier", "ModifierLibelle",
       "ModifierIdentLettreTypeSuivante", "ModifierDelaiLettreTypeSuivante", "ModifierProposeeParDefaut",
       "ModifierProposeeParDefautTableau", "ModifierFichierPresent", "ModifierEntete", "RestaurerLettreOriginale",
       "Supprimer", "SupprimerTableau", "SupprimerToutes", "Creer", "ModifierCategorie"},
      {{"ModifierNomFichier", "ANumeroLettreType", xi},
       {"ModifierEnregistrementStreamFichier", "ANumeroLettreType", xi},
       {"ModifierProposeeParDefautTableau", "ATableauLettresTypes.Elements", xi},
       {"ModifierEntete", "ANumeroEntete", Xi->XiEntete},
       {"RestaurerLettreOriginale", "ANumeroLettreType", xi},
       {"SupprimerTableau", "ATableauLettresTypes.Elements", xi},
       {"Creer", "ANumeroCree", xi},
       {"ModifierCategorie", "ANumeroLettreType", xi}});
  TypeListeDescripteurs descripteurs;
  ASSERT_TRUE(InfoServiceInvocable<IServiceLettreType>()
                  ->GetInfoMethodeDeNom("ModifierIdentLettreTypeSuivante")
                  ->GetListeInfoParametreDeNom("AIdentLettreTypeSuivante", descripteurs));
  EXPECT_EQ(dynamic_cast<TSerialisateurNumeroArticle*>(descripteurs.front()->FSerialisateur.get()), nullptr);
  EXPECT_EQ(IServiceLettreTypeCP::IID.EnChaine(), "{2C50A92F-93AC-4DF1-B717-6E5118174560}");
  VerifierContrat<IServiceLettreTypeServeur>("{52CD4C7E-7831-41D5-B553-BA9821D8BFC5}", {"RecupererStreamFichier"},
                                             {{"RecupererStreamFichier", "ANumeroLettreType", xi}});
  EXPECT_EQ(InfoServiceInvocable<IServiceLettreTypeServeur>()
                ->GetInfoMethodeDeNom("RecupererStreamFichier")
                ->FAutorisationsSpeciales,
            12);
  EXPECT_EQ(korvo::ServiceLettreType(*Xi).get(), Service.get());
  IStockageLettreType* stockage = TServicesStockageZK::DeLaBase(Xi.get()).ServiceLettreType();
  EXPECT_EQ(dynamic_cast<TServiceLettreType*>(stockage), dynamic_cast<TServiceLettreType*>(Service.get()));
}

// The record as a client fills it; the document downloads byte for byte; names that would leave the folder, and
// empty ones, are refused with nothing written.
TEST_F(ServiceLettreType, CreationEtDocument) {
  const uint32_t n = Modele("Convocation.rtf", "Convocation", "{\\rtf1 Madame, Monsieur}");
  const TypeLettreTypeCP& l = Contenu(n);
  EXPECT_EQ(l.Libelle, "Convocation");
  EXPECT_EQ(l._Categorie, CM_Absence);
  EXPECT_EQ(l._GenreDestinataire, GI_Parent);
  EXPECT_EQ(l._GenreCible, GI_Etudiant);
  EXPECT_EQ(l.DateCreation, TDateTime(46000.5));
  EXPECT_EQ(l.ProduitsUtilisateurs, 16);
  EXPECT_EQ(l._OptionsVisibilite, 1u);
  EXPECT_TRUE(l.FichierPresent && l.EstExtrait);
  EXPECT_FALSE(l.ProposeeParDefaut);
  EXPECT_EQ(Xi->XiFichierExterne->Contenu(l.NumeroFichierExterne)->Genre, GFE_LettreType);
  EXPECT_TRUE(fs::exists(Document(n)));
  TRef<IResultat> r;
  EXPECT_EQ(Telecharger(n, r), Octets("{\\rtf1 Madame, Monsieur}"));
  EXPECT_FALSE(r);
  uint32_t cree = 0;
  const auto creer = [&](const std::string& ANom) {
    return [=, &cree, this] {
      std::ignore = Service->Creer(ANom, Octets("x"), OCLT_Utilisateur, "Autre " + ANom, CM_Divers, TDateTime(1),
                                   GI_Parent, GI_Etudiant, 0, cree);
    };
  };
  const auto fichiers = Articles(Xi->XiFichierExterne);
  VerifierRefus(Xi->XiLettreType, {{"vide", creer(""), "TResultatBaseContexteIncorrect"},
                                   {"remonte", creer("../x.rtf"), "TResultatBaseContexteIncorrect"},
                                   {"dossier", creer("a/x.rtf"), "TResultatBaseContexteIncorrect"},
                                   {"antislash", creer("a\\x.rtf"), "TResultatBaseContexteIncorrect"},
                                   {"contrôle", creer("x\n.rtf"), "TResultatBaseContexteIncorrect"},
                                   {"trop long", creer(std::string(201, 'x')), "TResultatBaseContexteIncorrect"},
                                   {"origine hors limites",
                                    [&] {
                                      std::ignore = Service->Creer(
                                          "y.rtf", Octets("x"), static_cast<TypeOrigineCreationLettreType>(10), "Y",
                                          CM_Divers, TDateTime(1), GI_Parent, GI_Etudiant, 0, cree);
                                    },
                                    "Exception: Valeur hors limites"},
                                   {"renommage", [&] { std::ignore = Service->ModifierNomFichier(n, "../y.rtf", "Y"); },
                                    "TResultatBaseContexteIncorrect"}});
  EXPECT_EQ(Articles(Xi->XiFichierExterne), fichiers);
  EXPECT_EQ(Refus(creer(std::string(200, 'x'))), "");
}

// A document gone from the disk: the download answers the failure and the template is marked absent; a new
// document marks it present again.
TEST_F(ServiceLettreType, DocumentAbsent) {
  const uint32_t n = Modele("Absence.rtf", "Absence");
  fs::remove(Document(n));
  TRef<IResultat> r;
  EXPECT_TRUE(Telecharger(n, r).empty());
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->EstErreur());
  EXPECT_FALSE(Contenu(n).FichierPresent);
  AppelEnTransaction(*Xi, [&] { r = Service->ModifierStreamFichier(n, Octets("{\\rtf1 v2}"), false); });
  EXPECT_TRUE(Contenu(n).FichierPresent);
  EXPECT_EQ(Telecharger(n, r), Octets("{\\rtf1 v2}"));
}

// The originals: the folder missing, then the document missing, leave the template as it was; found, it restores.
TEST_F(ServiceLettreType, RestaurerLettreOriginale) {
  const uint32_t n = Modele("ETU_RELEVEABS.COU", "Relevé", "modifié");
  const auto avant = Articles(Xi->XiLettreType);
  const fs::path originaux = dossier / "Programme" / "Originaux";
  EXPECT_EQ(TexteRefus(*Xi, [&] { std::ignore = Service->RestaurerLettreOriginale(n); }),
            "Le répertoire contenant les lettres types originales n'existe pas.");
  fs::create_directories(originaux);
  EXPECT_EQ(TexteRefus(*Xi, [&] { std::ignore = Service->RestaurerLettreOriginale(n); }),
            "Le modèle original de la lettre type est introuvable sur le disque.");
  EXPECT_EQ(Articles(Xi->XiLettreType), avant);
  std::ofstream(originaux / "ETU_RELEVEABS.COU", std::ios::binary) << "original";
  AppelEnTransaction(*Xi, [&] { std::ignore = Service->ModifierFichierPresent(n, false); });
  EXPECT_EQ(TexteRefus(*Xi, [&] { std::ignore = Service->RestaurerLettreOriginale(n); }), "");
  TRef<IResultat> r;
  EXPECT_EQ(Telecharger(n, r), Octets("original"));
  EXPECT_TRUE(Contenu(n).FichierPresent);
}

// A used template deleted: its follower loses the link, the sent letter keeps its label with template 0, the
// absences get 0 through their service; its document goes.
TEST_F(ServiceLettreType, SuppressionDetache) {
  const uint32_t modele = Modele("a.rtf", "A"), suivant = Modele("b.rtf", "B"), autre = Modele("c.rtf", "C");
  const fs::path document = Document(modele);
  uint32_t lettre = 0, absence = 0;
  AppelEnTransaction(*Xi, [&] {
    std::ignore = Service->ModifierIdentLettreTypeSuivante(suivant, Contenu(modele).Ident);
    std::ignore = Service->ModifierIdentLettreTypeSuivante(autre, Contenu(suivant).Ident);
    TypeLettreEnvoyeeCP l;
    Xi->XiLettreEnvoyee->InitialiserArticle(l);
    l.LibelleLettreType = "A";
    l.NumeroLettreType = modele;
    lettre = Xi->XiLettreEnvoyee->CreerArticle(l);
    TypeAbsenceEleve a;
    Xi->XiAbsenceEleve->InitialiserArticle(a);
    a.NumeroEleve = P->Eleve("Sand");
    a.SemaineDebut = a.SemaineFin = 3;
    a.NumeroLettreTypeEleve = a.NumeroLettreTypeResponsable = modele;
    absence = Xi->XiAbsenceEleve->CreerArticle(a);
  });
  EXPECT_EQ(Refus([&] { std::ignore = Service->Supprimer(modele); }), "");
  EXPECT_FALSE(Xi->XiLettreType->ArticleExiste(modele));
  EXPECT_FALSE(fs::exists(document));
  EXPECT_EQ(Contenu(suivant).IdentLettreTypeSuivante, 0u);
  EXPECT_EQ(Contenu(autre).IdentLettreTypeSuivante, Contenu(suivant).Ident);
  EXPECT_EQ(Xi->XiLettreEnvoyee->Contenu(lettre)->NumeroLettreType, 0u);
  EXPECT_EQ(Xi->XiLettreEnvoyee->Contenu(lettre)->LibelleLettreType, "A");
  EXPECT_EQ(Xi->XiAbsenceEleve->Contenu(absence)->NumeroLettreTypeEleve, 0u);
  EXPECT_EQ(Xi->XiAbsenceEleve->Contenu(absence)->NumeroLettreTypeResponsable, 0u);
  EXPECT_EQ(Journal.Appels, (std::vector<std::string>{"IServiceAbsenceEleve.ModifierLettreTypeEleveTableau",
                                                      "IServiceAbsenceEleve.ModifierLettreTypeResponsableTableau"}));
}

// The protected templates: alone refused, passed over by SupprimerToutes; their proposal may change.
TEST_F(ServiceLettreType, ModelesProteges) {
  std::vector<uint32_t> proteges;
  for (int i = 0; i < 9; ++i) proteges.push_back(Modele("P" + std::to_string(i) + ".COU", "P" + std::to_string(i)));
  for (uint32_t n : proteges) Xi->XiLettreType->ProtegerNumero(n);
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] { r = Service->SupprimerToutes(OOT_ContinuerSiErreur); });
  EXPECT_FALSE(r);
  EXPECT_EQ(Xi->XiLettreType->Numeros().Items(), proteges);
  EXPECT_EQ(Refus([&] { std::ignore = Service->Supprimer(proteges[0]); }), "TResultatBaseArticleParDefaut");
  AppelEnTransaction(*Xi, [&] {
    r = Service->ModifierProposeeParDefautTableau({proteges[0], proteges[1]}, true, OOT_ContinuerSiErreur);
  });
  EXPECT_FALSE(r);
  EXPECT_TRUE(Contenu(proteges[1]).ProposeeParDefaut);
  const uint32_t libre = Modele("libre.rtf", "Libre");
  AppelEnTransaction(*Xi, [&] { r = Service->SupprimerToutes(OOT_ContinuerSiErreur); });
  EXPECT_FALSE(Xi->XiLettreType->ArticleExiste(libre));
  EXPECT_EQ(Xi->XiLettreType->Numeros().Items(), proteges);
}

TEST_F(ServiceLettreType, GardeDistante) {
  const uint32_t n = Modele("a.rtf", "A");
  const auto avant = Articles(Xi->XiLettreType);
  uint32_t cree = 0;
  std::vector<uint8_t> octets;
  const struct {
    const char* Cas;
    std::function<void()> Appel;
  } cas[] = {
      {"création",
       [&] {
         std::ignore = Distant<IServiceLettreType>()->Creer("b.rtf", Octets("b"), OCLT_Utilisateur, "B", CM_Divers,
                                                            TDateTime(1), GI_Parent, GI_Etudiant, 0, cree);
       }},
      {"libellé", [&] { std::ignore = Distant<IServiceLettreType>()->ModifierLibelle(n, "Z"); }},
      {"suppression", [&] { std::ignore = Distant<IServiceLettreType>()->Supprimer(n); }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    Connecter(Consultation);
    EXPECT_EQ(TexteRefus(*Xi, c.Appel), "Droits insuffisants");
    EXPECT_EQ(Articles(Xi->XiLettreType), avant);
  }
  // The download is a read: open to a consultation user.
  EXPECT_EQ(
      TexteRefus(*Xi, [&] { std::ignore = Distant<IServiceLettreTypeServeur>()->RecupererStreamFichier(n, octets); }),
      "");
  EXPECT_EQ(octets, Octets("{\\rtf1}"));
  Connecter(Modification);
  EXPECT_EQ(TexteRefus(*Xi, cas[0].Appel), "");
  EXPECT_NE(cree, 0u);
}

}  // namespace
}  // namespace korvo::tests
