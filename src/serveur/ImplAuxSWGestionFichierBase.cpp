#include "serveur/ImplAuxSWGestionFichierBase.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "Librairies/LibrairiesKorvo/Fichiers/KvFile.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/LibrairiesKorvo/Textes/Ascii.h"
#include "bases/NetBase.h"
#include "platform/RemplacementFichier.h"
#include "serialisation/Erreur.h"
#include "serialisation/Resultat.h"
#include "serveur/CheminsConsole.h"
#include "serveur/IHMGestionFichierADistance.h"

namespace korvo {

namespace fs = std::filesystem;

namespace {

bool ExtensionEst(const std::string& fichier, std::string_view extension) {
  return EgalesSansCasseAscii(fs::path(fichier).extension().string(), extension);
}

// Whether the folder holds a file of a base kind.
bool ContientUneBase(const fs::path& dossier) {
  std::error_code ec;
  for (const auto& entree : fs::recursive_directory_iterator(dossier, ec)) {
    if (!entree.is_regular_file(ec)) continue;
    for (std::string_view ext : {".zek", ".sauv", ".zip", ".arch", ".hzek"})
      if (ExtensionEst(entree.path().string(), ext)) return true;
  }
  return false;
}

}  // namespace

TypeGenreFichierBase GenreFichierBase(const std::string& fichier) {
  if (ExtensionEst(fichier, ".zek")) return GFB_BaseTravail;
  if (ExtensionEst(fichier, ".sauv")) return GFB_Sauvegarde;
  if (ExtensionEst(fichier, ".zip") || ExtensionEst(fichier, ".arch")) return GFB_Archive;
  if (ExtensionEst(fichier, ".hzek")) return GFB_Hebergee;
  throw Exception(LireChaine(AuxSWGestionFichierBase_RS_PasUneBase));
}

std::string NomDossierHorodate(TDateTime date) {
  int32_t a, m, j, h, n, s, ms;
  DecoderDate(date, a, m, j);
  DecoderHeure(date, h, n, s, ms);
  return Format("%.2d_%.2d_%.4d %.2d_%.2d", {j, m, a, h, n});
}

namespace {
constexpr bool Chiffre(char c) { return c >= '0' && c <= '9'; }
}  // namespace

bool EstNomDossierHorodate(std::string_view nom) {
  // "dd_mm_yyyy hh_nn", numbered "dd_mm_yyyy hh_nn (2)" when the minute's name was taken.
  constexpr std::string_view modele = "99_99_9999 99_99";
  if (nom.size() < modele.size()) return false;
  for (size_t i = 0; i < modele.size(); ++i)
    if (modele[i] == '9' ? !Chiffre(nom[i]) : nom[i] != modele[i]) return false;
  const std::string_view suite = nom.substr(modele.size());
  if (suite.empty()) return true;
  if (suite.size() < 4 || suite.substr(0, 2) != " (" || suite.back() != ')') return false;
  for (const char c : suite.substr(2, suite.size() - 3))
    if (!Chiffre(c)) return false;
  return true;
}

TAuxSWGestionFichierBase::TAuxSWGestionFichierBase(IGestionnaireRepertoire* repertoires, IServeur* serveur,
                                                   IAdminJournalEvenement* journal, IListeNetBases* liste)
    : TObjetInterfacable(true), FRepertoires(repertoires), FServeur(serveur), FJournal(journal), FListe(liste) {}

void TAuxSWGestionFichierBase::Journaliser(const char* code, TypeNiveauAdminJournal niveau, const std::string& texte) {
  if (FJournal) FJournal->AjouterEvenement(code, niveau, texte);
}

std::string TAuxSWGestionFichierBase::Affichage(const std::string& absolu) {
  const std::string chemin = CheminConsole(*FRepertoires, absolu);
  return FJournal ? FJournal->FormeAffichageChemin(chemin) : "<*" + chemin + "*>";
}

std::string TAuxSWGestionFichierBase::Resoudre(const std::string& cheminRelatif) {
  return ResoudreCheminConsole(*FRepertoires, cheminRelatif);
}

std::string TAuxSWGestionFichierBase::Repertoire(const char* cle) {
  return ResoudreCheminConsole(*FRepertoires, "|" + std::string(cle) + "|");
}

TNetBase* TAuxSWGestionFichierBase::BasePublieeChargee() {
  TRef<IInstanciateurBase> instanciateur = FListe ? FListe->GetInstanciateurParDefaut() : nullptr;
  TNetBase* base = instanciateur ? instanciateur->GetBasePubliee() : nullptr;
  return base && base->EstChargee() ? base : nullptr;
}

std::string TAuxSWGestionFichierBase::FichierBaseCourante() {
  TNetBase* base = BasePublieeChargee();
  return base ? base->GetChemin() : std::string();
}

void TAuxSWGestionFichierBase::ViderRepertoire(const std::string& dossier) {
  std::error_code ec;
  for (const auto& entree : fs::directory_iterator(dossier, ec))
    if (!entree.is_directory(ec)) fs::remove(entree.path(), ec);
}

std::string TAuxSWGestionFichierBase::CreerDossierHorodate(const std::string& dossier) {
  const std::string nom = NomDossierHorodate(Maintenant());
  std::error_code ec;
  for (int n = 1;; ++n) {
    const fs::path chemin = fs::path(dossier) / (n == 1 ? nom : nom + " (" + std::to_string(n) + ")");
    // A new folder each time: two bases set aside in the same minute never share one.
    if (fs::create_directory(chemin, ec)) return chemin.string();
    if (ec || n > 1000)
      throw Exception(Format(AuxSWGestionFichierBase_RS_CreationRepertoireImpossible, {chemin.string()}));
  }
}

std::string TAuxSWGestionFichierBase::NomAffiche(const std::string& fichier) {
  fs::path p(fichier);
  std::string nom = p.stem().string();
  try {
    if (GenreFichier(fichier) == GFB_Sauvegarde && nom.size() >= 2) nom.resize(nom.size() - 2);
  } catch (const std::exception& e) {
    IgnorerException(e, "nom affiché d'un fichier de base : genre illisible, nom gardé entier");
  }
  return (p.parent_path() / (nom + p.extension().string())).string();
}

bool TAuxSWGestionFichierBase::EstRepertoireGere(const std::string& dossier) {
  const std::string cle = FRepertoires->CleDuChemin(dossier);
  return !cle.empty() &&
         fs::path(FRepertoires->GetRepertoire(cle)).lexically_normal() == fs::path(dossier).lexically_normal();
}

void TAuxSWGestionFichierBase::ChargerBaseFichier(const std::string& fichier) {
  try {
    TRef<IIHMGestionFichier> ihm(CreerRef<TIHMGestionFichierADistance>(fichier));
    if (!OuvrirBase(fichier, ihm.get()))
      throw Exception(Format(AuxSWGestionFichierBase_RS_EchecOuverture, {Affichage(fichier)}));
    Journaliser(kJournalHistorique, NAJ_Normal, Format("Ouverture de la base %0:s", {Affichage(fichier)}));
  } catch (const std::exception&) {
    Journaliser(kJournalTrace, NAJ_Erreur, Format(AuxSWGestionFichierBase_RS_EchecOuverture, {Affichage(fichier)}));
    throw;
  }
}

void TAuxSWGestionFichierBase::ChargerBase(const std::string& cheminRelatif) {
  ChargerBaseFichier(Resoudre(cheminRelatif));
}

void TAuxSWGestionFichierBase::Enregistrer() {
  // A save not made is said, never passed over.
  if (!EnregistrerBase()) throw Exception(LireChaine(AuxSWGestionFichierBase_RS_EnregistrementNonPrisEnCharge));
}

void TAuxSWGestionFichierBase::EnregistrerSous(const std::string&) {
  TRef<IIHMGestionFichier> ihm(CreerRef<TIHMGestionFichierADistance>(std::string()));
  EnregistrerBaseSous({}, ihm.get());
}

void TAuxSWGestionFichierBase::NouvelleBase(const std::string& nomFichier, bool forcer) {
  TPileActions pile;
  std::string cible;
  try {
    // The name is checked before the current base is set aside.
    if (!EstNomFichierConsole(nomFichier)) throw Exception(Format(CheminsConsole_RS_NomFichierRefuse, {nomFichier}));
    if (!PreparerNouvelleBase(pile)) return;
    cible = (fs::path(Repertoire(kRepertoireBaseCourante)) / nomFichier).string();
    if (!forcer && TFile::Exists(cible))
      throw REFichierDejaExistant(Format(AuxSWGestionFichierBase_RS_FichierDejaExistant, {nomFichier}));
    TRef<IIHMGestionFichier> ihm(CreerRef<TIHMGestionFichierADistance>(cible));
    if (!CreerBase(cible, ihm.get()))
      throw Exception(Format(AuxSWGestionFichierBase_RS_EchecCreation, {Affichage(cible)}));
    Journaliser(kJournalHistorique, NAJ_Normal, Format("Création de la base %0:s", {Affichage(cible)}));
  } catch (const std::exception&) {
    Journaliser(kJournalTrace, NAJ_Erreur,
                Format(AuxSWGestionFichierBase_RS_EchecCreation, {cible.empty() ? nomFichier : Affichage(cible)}));
    throw;
  }
}

bool TAuxSWGestionFichierBase::PreparerNouvelleBase(TPileActions& pile) {
  if (FServeur && FServeur->EstActif()) return false;
  const std::string dossier = Repertoire(kRepertoireBaseCourante);
  try {
    if (const std::string courante = FichierBaseCourante(); !courante.empty()) {
      GererCasBaseCouranteChargee(courante, kCategorieAnciennesBases, pile);
    } else {
      // A base file left in the folder (one that failed to load) is set aside, not deleted.
      std::error_code ec;
      for (const auto& entree : fs::directory_iterator(dossier, ec))
        if (entree.is_regular_file(ec) && ExtensionEst(entree.path().string(), ".zek"))
          MettreDeCoteBase(entree.path().string(), kCategorieAnciennesBases, pile);
    }
  } catch (const std::exception&) {
    // The current base stays where it is: the folder is not emptied.
    return false;
  }
  Journaliser(kJournalRollback, NAJ_Information, "Vider le contenu du répertoire base courante");
  ViderRepertoire(dossier);
  return true;
}

void TAuxSWGestionFichierBase::GererCasBaseCouranteChargee(const std::string& fichier, const std::string& categorie,
                                                           TPileActions& pile) {
  if (fichier.empty()) return;
  Journaliser(kJournalRollback, NAJ_Information,
              "Une base courante est chargée : execution de GererCasBaseCouranteChargee");
  if (!FermerBaseCourante()) {
    const std::string texte = LireChaine(AuxSWGestionFichierBase_RS_EchecReouverture132);
    Journaliser(kJournalRollback, NAJ_Erreur, texte);
    Journaliser(kJournalHistorique, NAJ_Erreur, texte);
    throw Exception(texte);
  }
  pile.Empiler(std::make_unique<TActionFermerBaseCourante>(*this, fichier));
  Journaliser(kJournalRollback, NAJ_Information, "Succes lors de la fermeture de la base");
  MettreDeCoteBase(fichier, categorie, pile);
}

void TAuxSWGestionFichierBase::MettreDeCoteBase(const std::string& fichier, const std::string& categorie,
                                                TPileActions& pile) {
  const std::string racine = FRepertoires->PremierRepertoireCategorie(categorie);
  std::error_code ec;
  if (racine.empty() || !fs::is_directory(racine, ec))
    throw Exception(Format(CheminsConsole_RS_CheminRefuse, {categorie}));
  const std::string dossier = CreerDossierHorodate(racine);
  pile.Empiler(std::make_unique<TActionCreerRepertoire>(*this, dossier));
  const std::string cible = (fs::path(dossier) / fs::path(fichier).filename()).string();
  Journaliser(kJournalRollback, NAJ_Information, Format("CopierFichiersBase de [%0:s] vers [%1:s]", {fichier, cible}));
  TNetBase::DeplacerFichiersBase(fichier, cible, kExtensionsCompagnonsConsole);
  pile.Empiler(std::make_unique<TActionDeplacerBase>(*this, fichier, cible));
  const double initiale = TFile::CreationTime(cible);
  TFile::ModifierDateDeCreationDuFichier(cible, Maintenant().Valeur());
  pile.Empiler(std::make_unique<TActionModifierDateCreation>(*this, cible, initiale));
  Journaliser(kJournalRollback, NAJ_Information, "Succes du CopierFichiersBase");
}

void TAuxSWGestionFichierBase::RemplacerBaseCourante(const std::string&, const std::string& cheminRemplacement,
                                                     const std::string&) {
  TPileActions pile;
  Journaliser(kJournalRollback, NAJ_Information, "---> Début de la commande RemplacerBaseCourante");
  try {
    if (!PreparerNouvelleBase(pile)) {
      const std::string texte = LireChaine(AuxSWGestionFichierBase_RS_EchecReouverture139);
      Journaliser(kJournalRollback, NAJ_Erreur, texte);
      throw Exception(texte);
    }
    pile.Empiler(std::make_unique<TActionMiseEnPlaceBaseDeRemplacement>(*this));
    const std::string fichier = GererMiseEnPlaceBaseDeRemplacement(cheminRemplacement);
    if (!TFile::Exists(fichier))
      throw Exception(Format(AuxSWGestionFichierBase_RS_FichierInexistant, {Affichage(fichier)}));
    Journaliser(kJournalRollback, NAJ_Information,
                Format("Chargement de la nouvelle base courante [%0:s]", {Affichage(fichier)}));
    const std::string source = Resoudre(cheminRemplacement);
    static constexpr const char* kOrigines[] = {"", "de l'ancienne base", "de la sauvegarde", "de l'archive",
                                                "de la base téléchargée"};
    Journaliser(
        kJournalHistorique, NAJ_Normal,
        Format("Demande d'ouverture %0:s %1:s", {kOrigines[GenreFichier(source)], Affichage(NomAffiche(source))}));
    ChargerBaseFichier(fichier);
    pile.Empiler(std::make_unique<TActionChargerBase>(*this, fichier));
    Journaliser(kJournalRollback, NAJ_Information, "Fin de la commande RemplacerBaseCourante <---");
  } catch (const std::exception& e) {
    const std::string message = e.what();
    Journaliser(kJournalRollback, NAJ_Information,
                Format("Echec de la commande Remplacer la base courante (%0:s)", {message}));
    Journaliser(kJournalRollback, NAJ_Information, "--> Début du rollback (commande RemplacerBaseCourante)");
    try {
      pile.Defaire();
    } catch (const std::exception&) {
      JournaliserExceptionCourante("Base", "Rollback de RemplacerBaseCourante");
      const std::string texte = LireChaine(AuxSWGestionFichierBase_RS_EchecRollback);
      Journaliser(kJournalRollback, NAJ_Information, texte);
      Journaliser(kJournalRollback, NAJ_Information, "Fin du rollback (commande RemplacerBaseCourante) <--");
      throw Exception(texte);
    }
    Journaliser(kJournalRollback, NAJ_Information, "Fin du rollback (commande RemplacerBaseCourante) <--");
    throw Exception(Format(AuxSWGestionFichierBase_RS_EchecCommande, {message}));
  }
  // Success: the actions are discarded without being undone.
  while (pile.Depiler()) {
  }
}

std::string TAuxSWGestionFichierBase::GererMiseEnPlaceBaseDeRemplacement(const std::string& cheminRelatif) {
  Journaliser(kJournalRollback, NAJ_Information, "Entrée sur GererMiseEnPlaceBaseDeRemplacement");
  std::string cle, reste;
  if (DecomposerCheminConsole(cheminRelatif, cle, reste))
    Journaliser(kJournalRollback, NAJ_Information, "Remplacement par une base existante");
  else
    Journaliser(kJournalRollback, NAJ_Erreur,
                "GererMiseEnPlaceBaseDeRemplacement ne fonctionne pas avec une base vide. Il faut appeler "
                "NouvelleBase et non RemplacerBaseCourante");
  const std::string source = Resoudre(cheminRelatif);
  const TypeGenreFichierBase genre = GenreFichier(source);
  const std::string dossier = Repertoire(kRepertoireBaseCourante);
  std::string cible = (fs::path(dossier) / fs::path(NomAffiche(source)).filename()).string();
  try {
    if (genre == GFB_Archive || genre == GFB_Hebergee) {
      cible = ExtraireBase(source, dossier);
    } else {
      Journaliser(kJournalRollback, NAJ_Information,
                  Format("CopierFichiersBase sans suppression de [%0:s] vers [%1:s]", {source, cible}));
      if (!TNetBase::CopierFichiersBase(source, cible, kExtensionsCompagnonsConsole))
        throw EResultat(CreerErreur(Format(NetBase_RS_ErreurRenommage, {source, cible})));
      Journaliser(kJournalRollback, NAJ_Normal, Format("Réouverture de la base %0:s", {Affichage(source)}));
    }
  } catch (const std::exception& e) {
    Journaliser(kJournalRollback, NAJ_Erreur, LireChaine(AuxSWGestionFichierBase_RS_EchecReouverture133));
    Journaliser(kJournalRollback, NAJ_Erreur, e.what());
    throw;
  }
  try {
    const TypeGenreFichierBase genreCible = GenreFichier(cible);
    if (genreCible == GFB_Sauvegarde || genreCible == GFB_Archive) {
      const std::string zek = fs::path(cible).replace_extension(".zek").string();
      std::error_code ec;
      fs::rename(cible, zek, ec);
      if (ec) throw Exception(Format(AuxSWGestionFichierBase_RS_RenommageImpossible, {cible, zek}));
      cible = zek;
    }
  } catch (const std::exception& e) {
    Journaliser(kJournalRollback, NAJ_Erreur, e.what());
    throw;
  }
  return cible;
}

std::string TAuxSWGestionFichierBase::ExtraireBase(const std::string&, const std::string&) {
  throw Exception(LireChaine(AuxSWGestionFichierBase_RS_AucunExtracteur));
}

void TAuxSWGestionFichierBase::Renommer(const std::string& cheminRelatif, const std::string& nouveauNom) {
  if (FServeur && FServeur->EstActif()) {
    const std::string texte = LireChaine(AuxSWGestionFichierBase_RS_EchecRenommage124);
    Journaliser(kJournalHistorique, NAJ_Erreur, texte);
    throw Exception(texte);
  }
  std::string cle, reste;
  const bool courante =
      DecomposerCheminConsole(cheminRelatif, cle, reste) && EgalesSansCasseAscii(cle, kRepertoireBaseCourante);
  if (courante && !FermerBaseCourante()) return;
  std::string source = cheminRelatif, cible = nouveauNom;
  try {
    source = Resoudre(cheminRelatif);
    if (!EstNomFichierConsole(nouveauNom)) throw Exception(Format(CheminsConsole_RS_NomFichierRefuse, {nouveauNom}));
    cible = (fs::path(source).parent_path() / nouveauNom).string();
    if (!TFile::Exists(source)) throw Exception(LireChaine(AuxSWGestionFichierBase_RS_BaseInexistante));
    if (GenreFichier(source) == GFB_BaseTravail) TNetBase::RenommerFichiersBase(source, cible);
    Journaliser(kJournalHistorique, NAJ_Normal,
                Format("Modification du nom de la base %0:s en %1:s", {Affichage(source), Affichage(cible)}));
  } catch (const std::exception& e) {
    Journaliser(kJournalHistorique, NAJ_Erreur,
                Format("Modification du nom de la base %0:s en %1:s", {Affichage(source), Affichage(cible)}));
    Journaliser(kJournalTrace, NAJ_Erreur, e.what());
    cible = source;
  }
  if (courante) ChargerBaseFichier(cible);
}

std::vector<uint8_t> TAuxSWGestionFichierBase::EcrireCopieBase() {
  TRef<IInstanciateurBase> instanciateur = FListe ? FListe->GetInstanciateurParDefaut() : nullptr;
  TNetBase* base = instanciateur ? instanciateur->GetBasePubliee() : nullptr;
  if (!base) throw Exception(LireChaine(AuxSWGestionFichierBase_RS_AucuneBasePubliee));
  TRef<IResultat> erreurs;
  std::vector<uint8_t> octets = base->EcrireDansOctets(erreurs);
  // The image is whole even when the writer lists errors (a teacher without civility, say): the copy is given, the
  // errors journalled, as a save does.
  if (erreurs && erreurs->EstErreur())
    Journaliser(kJournalTrace, NAJ_Information,
                LireChaine(AuxSWGestionFichierBase_RS_CopieAvecErreurs) + " : " + TexteComplet(erreurs.get()));
  return octets;
}

std::string TAuxSWGestionFichierBase::GetBases(const std::vector<std::string>& categories) {
  return FRepertoires->ListeBasesXML(categories);
}

std::string TAuxSWGestionFichierBase::GetCarteIdentiteBase(const std::string& cheminRelatif) {
  return CarteIdentiteBase(Resoudre(cheminRelatif));
}

void TAuxSWGestionFichierBase::GererRepertoire(const std::string& code, const std::string& categorie,
                                               const std::string& cheminAbsolu) {
  std::error_code ec;
  if (cheminAbsolu.empty() || !fs::path(cheminAbsolu).is_absolute() || !fs::is_directory(cheminAbsolu, ec))
    throw Exception(LireChaine(AuxSWGestionFichierBase_RS_RepertoireInexistant));
  FRepertoires->DefinirRepertoire(code, categorie, false, cheminAbsolu);
}

void TAuxSWGestionFichierBase::SupprimerRepertoire(const std::string& code) { FRepertoires->SupprimerRepertoire(code); }

void TAuxSWGestionFichierBase::SupprimerBase(const std::string& cheminRelatif) {
  std::string fichier;
  try {
    fichier = Resoudre(cheminRelatif);
    const fs::path dossier = fs::path(fichier).parent_path();
    std::error_code ec;
    if (!fs::is_directory(dossier, ec))
      throw Exception(LireChaine(AuxSWGestionFichierBase_RS_RepertoireBaseInexistant));
    if (!fs::exists(fs::symlink_status(fichier, ec)))
      throw Exception(LireChaine(AuxSWGestionFichierBase_RS_SuppressionBaseInexistante));
    const TypeGenreFichierBase genre = GenreFichier(fichier);
    if (genre == GFB_Sauvegarde || genre == GFB_Archive) {
      const double jours = std::floor(Maintenant().Valeur() - TFile::CreationTime(fichier));
      if (jours <= 15) throw Exception(LireChaine(AuxSWGestionFichierBase_RS_SauvegardesRecentes));
    }
    if (genre == GFB_Archive || genre == GFB_Hebergee) {
      // A link is removed, never what it points to.
      if (!fs::remove(fichier, ec) || ec)
        throw Exception(Format(AuxSWGestionFichierBase_RS_SuppressionFichierImpossible, {fichier}));
    } else if (!TNetBase::SupprimerFichiersEtRepertoireBase(fichier)) {
      throw Exception(Format(AuxSWGestionFichierBase_RS_SuppressionFichierImpossible, {fichier}));
    }
    // The time-stamped sub-folder made for the base goes with it, once no other base is left in it.
    if (!EstRepertoireGere(dossier.string()) && EstRepertoireGere(dossier.parent_path().string()) &&
        EstNomDossierHorodate(dossier.filename().string()) && !fs::is_symlink(dossier, ec)) {
      if (ContientUneBase(dossier))
        Journaliser(kJournalTrace, NAJ_Information, Format("Répertoire %0:s conservé", {Affichage(dossier.string())}));
      else
        fs::remove_all(dossier, ec);
    }
    Journaliser(kJournalHistorique, NAJ_Normal, Format("Suppression de la base %0:s", {Affichage(fichier)}));
  } catch (const std::exception& e) {
    const std::string nom = fichier.empty() ? cheminRelatif : Affichage(NomAffiche(fichier));
    const std::string texte = Format(AuxSWGestionFichierBase_RS_SuppressionImpossible, {nom, e.what()});
    Journaliser(kJournalTrace, NAJ_Erreur, texte);
    throw Exception(texte);
  }
}

std::string TAuxSWGestionFichierBase::TelechargerBase(const std::string& nomFichier, TStream& flux) {
  try {
    AvantTelechargement();
    if (!EstNomFichierConsole(nomFichier)) throw Exception(Format(CheminsConsole_RS_NomFichierRefuse, {nomFichier}));
    const std::string dossier = CreerDossierHorodate(Repertoire(kRepertoireTelechargement));
    const std::string fichier = (fs::path(dossier) / nomFichier).string();
    std::string octets(static_cast<size_t>(flux.GetSize()), '\0');
    flux.SetPosition(0);
    if (!octets.empty()) flux.ReadBuffer(octets.data(), static_cast<int64_t>(octets.size()));
    std::string erreur;
    if (!plateforme::RemplacerFichierAtomique(fichier, octets, &erreur, 0640, 0750)) throw Exception(erreur);
    TFile::ModifierDateDeCreationDuFichier(fichier, Maintenant().Valeur());
    Journaliser(kJournalHistorique, NAJ_Normal,
                Format("Téléchargement de la base %s sur la console d'hébergement", {Affichage(fichier)}));
    return CheminConsole(*FRepertoires, fichier);
  } catch (const std::exception& e) {
    const std::string texte = Format(AuxSWGestionFichierBase_RS_EchecTelechargement, {nomFichier, e.what()});
    Journaliser(kJournalHistorique, NAJ_Erreur, texte);
    if (dynamic_cast<const EResultat*>(&e)) throw;
    throw Exception(texte);
  }
}

void TAuxSWGestionFichierBase::GererErreurBaseCourante(const std::string& message) {
  try {
    Journaliser(kJournalHistorique, NAJ_Erreur, LireChaine(AuxSWGestionFichierBase_RS_BaseNonChargee));
    JournaliserEchec("Base", "Etat incohérent base courante", message);
    if (FServeur) {
      TContexteDesactivation contexte(0, false, static_cast<TypeModeDeconnexionApplicatif>(0));
      FServeur->Desactiver(contexte);
    }
    if (!FichierBaseCourante().empty()) FermerBaseCourante();
    const std::string courant = Repertoire(kRepertoireBaseCourante);
    const fs::path erreurs = fs::path(FDossierDonnees) / "GestionErreurs";
    fs::create_directories(erreurs);
    const std::string copie = CreerDossierHorodate(erreurs.string());
    for (const auto& entree : fs::directory_iterator(courant))
      fs::copy(entree.path(), fs::path(copie) / entree.path().filename(), fs::copy_options::recursive);
    ViderRepertoire(courant);
  } catch (const std::exception& e) {
    const std::string texte = LireChaine(AuxSWGestionFichierBase_RS_ProblemeConsole);
    Journaliser(kJournalHistorique, NAJ_Erreur, texte);
    Journaliser(kJournalTrace, NAJ_Erreur, e.what());
    throw Exception(texte);
  }
}

// ---- Undo actions ----

void TActionFermerBaseCourante::Defaire() {
  FAdminGestionBase.Journaliser(
      kJournalRollback, NAJ_Information,
      Format("Rollback de ActionFermerBaseCourante : ChargerBase(%s)", {FAdminGestionBase.Affichage(FChemin)}));
  FAdminGestionBase.ChargerBaseFichier(FChemin);
}

void TActionCreerRepertoire::Defaire() {
  std::error_code ec;
  // Only what the command made: the folder is removed when empty.
  if (fs::remove(FChemin, ec))
    FAdminGestionBase.Journaliser(kJournalRollback, NAJ_Information,
                                  Format("Rollback de ActionCreerRepertoire : suppression %0:s", {FChemin}));
}

void TActionDeplacerBase::Defaire() {
  FAdminGestionBase.Journaliser(
      kJournalRollback, NAJ_Information,
      Format("Rollback de ActionDeplacerBase : deplacer %0:s vers %1:s", {FCheminDestination, FCheminSource}));
  TNetBase::DeplacerFichiersBase(FCheminDestination, FCheminSource, kExtensionsCompagnonsConsole);
}

void TActionModifierDateCreation::Defaire() {
  FAdminGestionBase.Journaliser(kJournalRollback, NAJ_Information, "Rollback de ActionModifierDateCreation");
  TFile::ModifierDateDeCreationDuFichier(FCheminFichier, FDateInitiale);
}

void TActionMiseEnPlaceBaseDeRemplacement::Defaire() {
  const std::string dossier = FAdminGestionBase.Repertoire(kRepertoireBaseCourante);
  FAdminGestionBase.Journaliser(
      kJournalRollback, NAJ_Information,
      Format("Rollback de ActionMiseEnPlaceBaseDeRemplacement : suppression de %s", {dossier}));
  TAuxSWGestionFichierBase::ViderRepertoire(dossier);
}

void TActionChargerBase::Defaire() {
  FAdminGestionBase.Journaliser(
      kJournalRollback, NAJ_Information,
      Format("Rollback de ActionChargerBase : fermer base %s", {FAdminGestionBase.Affichage(FCheminBase)}));
  FAdminGestionBase.FermerBaseAffichee();
}

}  // namespace korvo
