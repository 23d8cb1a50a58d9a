#include "serveur/ImplAuxSWGestionFichierBaseZK.h"

#include <filesystem>
#include <system_error>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/LibrairiesKorvo/Textes/Ascii.h"
#include "bases/GestionnaireNetBaseAffichee.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Proprietes.h"
#include "planning/stockage/CarteIdentiteZK.h"
#include "planning/stockage/NetBaseZK.h"
#include "serialisation/ExceptionsNet.h"
#include "serialisation/Resultat.h"
#include "serveur/CheminsConsole.h"
#include "serveur/ExtracteurArchiveBase.h"
#include "serveur/SupInstanciateurBaseAuxiliaire.h"
#include "serveur/UtilitaireParametresBase.h"

namespace korvo {

namespace fs = std::filesystem;

namespace {

// The identity card a read planning base keeps in its parameters, else the one its tables give.
std::string CarteDe(TBaseXi* baseXi, const std::string& nom) {
  auto* xi = dynamic_cast<TBaseXiZK*>(baseXi);
  if (!xi) return {};
  if (xi->ParametresProprietes && !xi->ParametresProprietes->GetCarteIdentite().empty())
    return xi->ParametresProprietes->GetCarteIdentite();
  return TCarteIdentiteBaseZK::Xml(xi, nom);
}

}  // namespace

bool TAuxSWGestionFichierBaseZK::FermerBaseCourante() { return FermerBaseAfficheeAvecConfirmation(false, 0); }

bool TAuxSWGestionFichierBaseZK::OuvrirBase(const std::string& fichier, IIHMGestionFichier*) {
  if (!FermerBaseAfficheeAvecConfirmation(false, 0)) return false;
  return OuvrirBaseAffichee(fichier, 0) == kBaseAfficheeLue;
}

bool TAuxSWGestionFichierBaseZK::EnregistrerBase() {
  TNetBase* base = BasePublieeChargee();
  if (!base) throw Exception(LireChaine(AuxSWGestionFichierBase_RS_AucuneBasePubliee));
  if (!base->EstModifiee()) return true;
  const std::string affichage = Affichage(base->GetChemin());
  TRef<IResultat> erreurs;
  try {
    erreurs = base->Ecrire();
  } catch (const std::exception& e) {
    const auto* ecriture = dynamic_cast<const EExceptionEcritureFichier*>(&e);
    const std::string cause =
        ecriture && ecriture->Resultat() ? TexteComplet(ecriture->Resultat().get()) : std::string(e.what());
    const std::string texte = Format(AuxSWGestionFichierBase_RS_EchecEnregistrement, {affichage, cause});
    Journaliser(kJournalTrace, NAJ_Erreur, texte);
    throw Exception(texte);
  }
  // The errors a whole write lists (a reference written as 0) are journalled: the file is written, as at the stop.
  if (erreurs && erreurs->EstErreur())
    Journaliser(kJournalTrace, NAJ_Information,
                Format("Base %0:s enregistrée avec des erreurs : %1:s", {affichage, TexteComplet(erreurs.get())}));
  Journaliser(kJournalHistorique, NAJ_Normal, Format("Enregistrement de la base %0:s", {affichage}));
  return true;
}

std::string TAuxSWGestionFichierBaseZK::ExtraireBase(const std::string& fichier, const std::string& dossier) {
  Journaliser(kJournalRollback, NAJ_Information, "Remplacement par un fichier hébergé (HBase)");
  const TypeGenreFichierBase genre = GenreFichier(fichier);
  // Only an uploaded base brings its optional contents; an archive must name a base ("x.zek.zip").
  if (genre != GFB_Hebergee) GenreFichier(fs::path(fichier).stem().string());
  TRef<IFabriqueExtracteurArchiveBase> fabrique = GetFabriqueExtracteurArchiveBase();
  if (!fabrique) throw Exception(LireChaine(AuxSWGestionFichierBase_RS_AucunExtracteur));
  Journaliser(kJournalTrace, NAJ_Normal, "Extraction de " + fichier);
  TRef<IExtracteurArchiveBaseComplete> extracteur =
      fabrique->CreerExtracteur(genre == GFB_Hebergee ? OEA_Tout : 0, dossier);
  if (!extracteur) throw Exception(LireChaine(AuxSWGestionFichierBase_RS_AucunExtracteur));
  extracteur->Extraire(fichier);
  const std::string nom = extracteur->NomBaseExtraite();
  if (!EstNomFichierConsole(nom)) throw Exception(Format(AuxSWGestionFichierBaseZK_RS_NomExtraitRefuse, {nom}));
  return (fs::path(dossier) / nom).string();
}

std::string TAuxSWGestionFichierBaseZK::CarteIdentiteBase(const std::string& fichier) {
  if (TNetBase* publiee = BasePublieeChargee()) {
    std::error_code ec;
    if (EgalesSansCasseAscii(fs::weakly_canonical(publiee->GetChemin(), ec).string(),
                             fs::weakly_canonical(fichier, ec).string()))
      if (auto* net = dynamic_cast<TNetBaseZK*>(publiee))
        return TCarteIdentiteBaseZK::Xml(net->GetBaseXiZK(), fs::path(fichier).filename().string());
  }
  TCarteIdentiteZK lue;
  if (EgalesSansCasseAscii(fs::path(fichier).extension().string(), ".zip") ||
      EgalesSansCasseAscii(fs::path(fichier).extension().string(), ".hzek"))
    return LireCarteIdentiteArchiveZip(fichier, ".zek", lue, InstanciateurAuxiliaire().get());
  std::error_code ec;
  if (!fs::is_regular_file(fichier, ec)) return {};
  // The card its parameters keep; a file written without one is read whole and counted.
  std::string carte = LireCarteIdentiteFichierBase(fichier, lue, InstanciateurAuxiliaire().get());
  return carte.empty() ? CarteDuFichier(fichier) : carte;
}

TRef<IInstanciateurBase> TAuxSWGestionFichierBaseZK::InstanciateurAuxiliaire() {
  TRef<IFournisseurInstanciateurBaseAuxiliaire> fournisseur =
      Supports<IFournisseurInstanciateurBaseAuxiliaire>(TRef<IInterface>(Liste()));
  TRef<IInstanciateurBase> instanciateur =
      fournisseur ? fournisseur->CreerInstanciateurBaseAuxiliaire() : TRef<IInstanciateurBase>();
  if (!instanciateur) instanciateur = TRef<IInstanciateurBase>(CreerRef<TInstanciateurBaseAuxiliaire>());
  return instanciateur;
}

std::string TAuxSWGestionFichierBaseZK::CarteDuFichier(const std::string& fichier) {
  try {
    std::unique_ptr<TBaseAuxiliaire> base = LireBaseAuxiliaire(*InstanciateurAuxiliaire(), fichier);
    return CarteDe(base->BaseXi.get(), fs::path(fichier).filename().string());
  } catch (const std::exception&) {
    JournaliserExceptionCourante("Base", "Carte d'identité de " + fichier, TGraviteEchec::Avertissement);
    return {};
  }
}

}  // namespace korvo
