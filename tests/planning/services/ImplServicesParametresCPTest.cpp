// The archiving and backup settings services in the process and through argument bytes: which settings a call
// changes, the nested transaction of ModifierParametres, the folder and single-user refusals, and the guard of
// calls arriving as bytes.
#include "planning/services/ImplServicesParametresCP.h"

#include <gtest/gtest.h>

#include "BaseServicesEssai.h"
#include "ClientOctetsEssai.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/ReseauKorvo/GestionUtilisateurConnecte.h"
#include "SourceUtilisateursEssai.h"
#include "planning/services/ResultatDebug.h"
#include "serialisation/DictionnaireParametres.h"

namespace korvo::tests {
namespace {

struct TParametresEssai : TBaseServicesEssai {
  TParametresEssai() {
    InitialiserResultatBase();
    InitialiserResultatDebug();
    Source = TSourceUtilisateursEssai::Standard();
    TRef<TGardeAppelsDistants> garde(CreerRef<TGardeAppelsDistants>(TRef<ISourceUtilisateurs>(Source)));
    Archivage =
        TServiceInvocable::CreerService<TServiceArchivage>(&Liste, nullptr, Xi->ParametresArchivage, Xi.get(), garde);
    Sauvegarde = TServiceInvocable::CreerService<TServiceSauvegarde>(&Liste, Xi->ParametresSauvegardeMonoposte,
                                                                     Xi->ParametresSauvegarde, Xi.get(), garde);
    Utilisateur =
        TRef<TGestionUtilisateurConnecte>(CreerRef<TGestionUtilisateurConnecte>(TRef<ISourceUtilisateurs>(Source)));
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID,
                                                       static_cast<IGestionUtilisateurConnecte*>(Utilisateur.get()));
  }
  ~TParametresEssai() { TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID); }
  // The order of a connection, for the user of that identifier (0: none).
  void Connecter(uint32_t ident) {
    TypeContexteUtilisateurConnecte c;
    c.IdentConnexion = 7;
    c.Statut = AutoriseModif;
    c.IdentUtilisateur = ident;
    Utilisateur->SetContexte(c);
  }
  TRef<TSourceUtilisateursEssai> Source;
  TRef<TServiceArchivage> Archivage;
  TRef<TServiceSauvegarde> Sauvegarde;
  TRef<TGestionUtilisateurConnecte> Utilisateur;
};

std::string TexteLeve(const std::function<void()>& appel) {
  try {
    appel();
  } catch (const Exception& e) {
    return e.Message();
  }
  return "(rien)";
}

TEST(ServiceArchivage, ModifierParametresEnUneTransactionImbriquee) {
  TParametresEssai e;
  TParametresArchivage* p = e.Xi->ParametresArchivage;
  const TypeParametresArchivage avant = p->Valeurs();
  // The same values: no change recorded.
  TRef<ITransactionBase> appel = e.Trans.CreerTransaction(false);
  e.Archivage->ModifierParametres(false, avant.ArchivageActif, avant.OptionsArchivage, avant.HeureArchivage,
                                  avant.NombreArchivesMax, avant.RepertoireArchivage, avant.DateProchainArchivage,
                                  avant.AvecPhoto, avant.AvecDocJoint, avant.AvecLettreType);
  EXPECT_TRUE(e.Persistance->Changements.empty());
  // The one command of the call is refused: every value is undone with the nested transaction, the exception goes
  // on.
  e.Persistance->Refus = "ANombreArchivesMax";
  EXPECT_EQ(TexteLeve([&] {
              e.Archivage->ModifierParametres(false, !avant.ArchivageActif, 3, TDateTime(0.25), 40, "/srv/archives",
                                              TDateTime(46000.0), true, true, true);
            }),
            "refusé : ANombreArchivesMax");
  EXPECT_EQ(p->Valeurs(), avant);
  EXPECT_TRUE(e.Persistance->Changements.empty());
  e.Persistance->Refus.clear();
  e.Archivage->ModifierParametres(false, !avant.ArchivageActif, 3, TDateTime(0.25), 40, "/srv/archives",
                                  TDateTime(46000.0), true, true, true);
  appel->Commit();
  EXPECT_EQ(p->GetNombreArchivesMax(), 40);
  EXPECT_EQ(p->GetRepertoireArchivage(), "/srv/archives");
  // One command carrying the nine values.
  ASSERT_EQ(e.Persistance->Changements.size(), 1u);
  EXPECT_EQ(e.Persistance->Changements[0],
            (std::vector<std::string>{"AArchivageActif", "AOptionsArchivage", "AHeureArchivage", "ANombreArchivesMax",
                                      "ARepertoireArchivage", "ADateProchainArchivage", "AAvecPhoto", "AAvecDocJoint",
                                      "AAvecLettreType"}));
  // Received by another side, that command gives it every value.
  TDictionnaireParametres recu;
  for (const TRef<ICustomParametre>& parametre : e.Persistance->Derniers) recu.Ajouter(parametre);
  TBaseServicesEssai autre;
  autre.Xi->ParametresArchivage->Appliquer(cNotifApresModification, recu);
  EXPECT_EQ(autre.Xi->ParametresArchivage->Valeurs(), p->Valeurs());
  // Only the values that change are carried.
  e.Archivage->ModifierParametres(false, !avant.ArchivageActif, 3, TDateTime(0.25), 41, "/srv/archives",
                                  TDateTime(46000.0), true, true, false);
  ASSERT_EQ(e.Persistance->Changements.size(), 2u);
  EXPECT_EQ(e.Persistance->Changements[1], (std::vector<std::string>{"ANombreArchivesMax", "AAvecLettreType"}));
}

TEST(ServiceArchivage, RefusDuMonoposteEtDesRepertoires) {
  TParametresEssai e;
  const TypeParametresArchivage avant = e.Xi->ParametresArchivage->Valeurs();
  EXPECT_EQ(TexteLeve([&] { e.Archivage->ModifierAvecPhoto(true, true); }), "Contexte d'appel incorrect");
  for (const char* refuse : {"archives", "../archives", "/srv/../etc", "/srv/a/.."}) {
    EXPECT_EQ(TexteLeve([&] { e.Archivage->ModifierRepertoireArchivage(false, refuse); }), "Contexte d'appel incorrect")
        << refuse;
    EXPECT_EQ(TexteLeve([&] { e.Sauvegarde->ModifierRepertoireSauvegarde(false, refuse); }),
              "Contexte d'appel incorrect")
        << refuse;
  }
  EXPECT_EQ(e.Xi->ParametresArchivage->Valeurs(), avant);
  e.Archivage->ModifierRepertoireArchivage(false, "/srv/archives..anciennes");
  EXPECT_EQ(e.Xi->ParametresArchivage->GetRepertoireArchivage(), "/srv/archives..anciennes");
}

TEST(ServiceSauvegarde, LeMonoposteSeulOuLaBaseSeule) {
  TParametresEssai e;
  const TypeParametresSauvegarde base = e.Xi->ParametresSauvegarde->Valeurs();
  const TypeParametresSauvegarde mono = e.Xi->ParametresSauvegardeMonoposte->Valeurs();
  e.Sauvegarde->ModifierCompteurDerniereSauvegarde(true, mono.CompteurDerniereSauvegarde + 5);
  EXPECT_EQ(e.Xi->ParametresSauvegarde->Valeurs(), base);
  EXPECT_EQ(e.Xi->ParametresSauvegardeMonoposte->GetCompteurDerniereSauvegarde(), mono.CompteurDerniereSauvegarde + 5);
  e.Persistance->Changements.clear();
  e.Sauvegarde->ModifierParametres(false, !base.SauvegardeActive, 3, "/srv/sauvegardes", 9, TDateTime(46001.5));
  EXPECT_EQ(e.Xi->ParametresSauvegarde->GetFrequenceSauvegarde(), 3);
  EXPECT_EQ(
      e.Persistance->Changements,
      (std::vector<std::vector<std::string>>{{"ASauvegardeActive", "AFrequenceSauvegarde", "ARepertoireSauvegarde",
                                              "ACompteurDerniereSauvegarde", "ADateDerniereSauvegarde"}}));
  EXPECT_EQ(e.Xi->ParametresSauvegardeMonoposte->GetCompteurDerniereSauvegarde(), mono.CompteurDerniereSauvegarde + 5);
}

// Through argument bytes: only an administrator passes; in the process nobody is asked.
TEST(ServiceSauvegarde, GardeDesAppelsEnOctets) {
  TParametresEssai e;
  TRef<IServiceSauvegarde> distant = ClientOctets<IServiceSauvegarde>(&e.Liste);
  struct Cas {
    const char* nom;
    uint32_t ident;
    bool passe;
  };
  const Cas cas[] = {{"sans connexion", 0, false},
                     {"connexion sans utilisateur", 0, false},
                     {"consultation", 102, false},
                     {"modification", 104, false},
                     {"superviseur", 101, true}};
  bool connecter = false;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    if (connecter) e.Connecter(c.ident);
    connecter = true;
    const int32_t avant = e.Xi->ParametresSauvegarde->GetCompteurDerniereSauvegarde();
    bool annulation = false;
    std::string texte;
    try {
      distant->ModifierCompteurDerniereSauvegarde(false, avant + 1);
    } catch (const EResultatAnnulation& ex) {
      annulation = true;
      texte = ex.Message();
      EXPECT_TRUE(Supports<IResultatDroitsInsuffisant>(ex.Resultat()));
    }
    EXPECT_EQ(annulation, !c.passe);
    if (!c.passe) EXPECT_EQ(texte, "Droits insuffisants");
    EXPECT_EQ(e.Xi->ParametresSauvegarde->GetCompteurDerniereSauvegarde(), avant + (c.passe ? 1 : 0));
  }
  // The proxy is handed to every client kind; the in-process call passes with nobody connected.
  EXPECT_EQ(e.Liste.GetProxy(IServiceSauvegarde::IID)->TypesClients(), MasqueClientsTous);
  e.Utilisateur->Reinitialiser();
  e.Sauvegarde->ModifierFrequenceSauvegarde(false, 12);
  EXPECT_EQ(e.Xi->ParametresSauvegarde->GetFrequenceSauvegarde(), 12);
}

}  // namespace
}  // namespace korvo::tests
