#include "serveur/CommandeCaptureFenetre.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <map>

#include "Librairies/LibrairiesKorvo/Guid.h"
#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "platform/RegistrePlateforme.h"
#include "serialisation/CustomFormateur.h"

namespace korvo {

namespace {

struct TDemande {
  IDemandeurCaptureFenetres* Demandeur;
  uint32_t IdentConnexion;
};

struct TEtatDemandes {
  uint64_t Dernier = 0;
  std::map<uint64_t, TDemande> Demandes;
};

TEtatDemandes& Demandes() {
  static TEtatDemandes etat;
  return etat;
}

int32_t LireEntierRegistre(const char* nom, int32_t parDefaut) {
  std::string texte;
  if (plateforme::LireValeurRegistre(plateforme::TRacineRegistre::UtilisateurCourant, kCleRegistreCapture, nom,
                                     texte) != plateforme::TResultatRegistre::Ok)
    return parDefaut;
  int64_t valeur = 0;
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
  if (erreur != std::errc() || fin != texte.data() + texte.size() || valeur < INT32_MIN || valeur > UINT32_MAX)
    return parDefaut;
  return static_cast<int32_t>(static_cast<uint32_t>(valeur));
}

// At most `maximum` characters (UTF-8 sequences) of the text.
std::string CouperCaracteres(const std::string& texte, size_t maximum) {
  size_t caracteres = 0;
  for (size_t i = 0; i < texte.size(); ++i) {
    if ((static_cast<unsigned char>(texte[i]) & 0xC0) == 0x80) continue;
    if (caracteres++ == maximum) return texte.substr(0, i);
  }
  return texte;
}

std::string Hexadecimal(uint32_t valeur) {
  char tampon[16];
  std::snprintf(tampon, sizeof tampon, "%x", static_cast<unsigned>(valeur));
  return tampon;
}

}  // namespace

// ---- Pending requests ----

uint64_t TDemandesCaptureFenetres::Inscrire(IDemandeurCaptureFenetres* demandeur, uint32_t identConnexion) {
  TEtatDemandes& etat = Demandes();
  const uint64_t ident = ++etat.Dernier;
  etat.Demandes[ident] = {demandeur, identConnexion};
  return ident;
}

void TDemandesCaptureFenetres::Retirer(IDemandeurCaptureFenetres* demandeur) {
  std::erase_if(Demandes().Demandes, [demandeur](const auto& d) { return d.second.Demandeur == demandeur; });
}

IDemandeurCaptureFenetres* TDemandesCaptureFenetres::Prendre(uint64_t identDemande, uint32_t identConnexion) {
  auto& demandes = Demandes().Demandes;
  auto it = demandes.find(identDemande);
  if (it == demandes.end() || it->second.IdentConnexion != identConnexion) return nullptr;
  IDemandeurCaptureFenetres* demandeur = it->second.Demandeur;
  demandes.erase(it);
  return demandeur;
}

size_t TDemandesCaptureFenetres::Nombre() { return Demandes().Demandes.size(); }

// ---- Request ----

TCommandeCapturerFenetres::TCommandeCapturerFenetres(IInterlocuteur* interlocuteur,
                                                     IDemandeurCaptureFenetres* demandeur, uint32_t identConnexion)
    : TCommandeReseau(interlocuteur),
      FIdentDemande(TDemandesCaptureFenetres::Inscrire(demandeur, identConnexion)),
      FMethode(static_cast<uint8_t>(LireEntierRegistre(kValeurMethodeCapture, MRIF_PrintWindow))),
      FFlagsGetDCEx(LireEntierRegistre(kValeurFlagsGetDCEx, 0)) {
  if (FMethode > MRIF_PrintWindow) FMethode = MRIF_PrintWindow;
}

void TCommandeCapturerFenetres::Executer() {
  TRef<IGestionnaireInterlocuteurs> gestionnaire = GetGestionnaireInterlocuteurs();
  TRef<IInterlocuteur> interlocuteur =
      gestionnaire ? gestionnaire->GetInterlocuteur(kInterlocuteurReponse) : TRef<IInterlocuteur>();
  if (!interlocuteur) return;
  auto reponse = CreerProprio<TCommandeEnvoyerInfosFenetres>(interlocuteur.get(), *this);
  reponse->Envoyer(true, 0);
}

void TCommandeCapturerFenetres::SerialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TCommandeReseau::SerialiserRequete(formateur, format);
  formateur->EcrireBuffer(&FIdentDemande, sizeof FIdentDemande);
  formateur->EcrireByte(FMethode);
  formateur->EcrireInteger(FFlagsGetDCEx);
}

void TCommandeCapturerFenetres::DeserialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TCommandeReseau::DeserialiserRequete(formateur, format);
  if (formateur->LireBuffer(&FIdentDemande, sizeof FIdentDemande) != sizeof FIdentDemande)
    TCustomFormateur::ErreurLecture();
  formateur->LireByte(FMethode);
  formateur->LireInteger(FFlagsGetDCEx);
}

// ---- Answer ----

TCommandeEnvoyerInfosFenetres::TCommandeEnvoyerInfosFenetres(IInterlocuteur* interlocuteur,
                                                             const TCommandeCapturerFenetres& demande)
    : TCommandeReseau(interlocuteur), FIdentDemande(demande.FIdentDemande) {
  if (IFenetreProcessus* application = TRegistreFenetres::FenetreApplication())
    FIconifiee = application->EstIconifiee();
  int64_t total = 0;
  for (IFenetreProcessus* fenetre : ListerFenetresProcessus()) {
    if (static_cast<int32_t>(FFenetres.size()) == kNombreMaxFenetresCapture) break;
    TypeInfosFenetre infos;
    infos.Handle = static_cast<uint32_t>(fenetre->Handle());
    infos.Titre = CouperCaracteres(fenetre->Titre(), kLongueurMaxTexteFenetre);
    infos.Classe = CouperCaracteres(fenetre->ClasseFenetre(), kLongueurMaxTexteFenetre);
    infos.Position = fenetre->RectangleClient();
    infos.Methode = demande.FMethode;
    infos.FlagsEx = demande.FFlagsGetDCEx;
    infos.Contenu = fenetre->Capturer(demande.FMethode, demande.FFlagsGetDCEx);
    if (total + static_cast<int64_t>(infos.Contenu.size()) > kTailleMaxCaptures) infos.Contenu.clear();
    total += static_cast<int64_t>(infos.Contenu.size());
    FFenetres.push_back(std::move(infos));
  }
}

void TCommandeEnvoyerInfosFenetres::Executer() {
  IDemandeurCaptureFenetres* demandeur = TDemandesCaptureFenetres::Prendre(FIdentDemande, GetIdentifiantConnexion());
  if (!demandeur) {
    JournaliserEchec("Serveur", "Capture des fenêtres d'un client", "réponse sans demande en attente, ignorée",
                     TGraviteEchec::Avertissement);
    return;
  }
  demandeur->SurInfosFenetres(*this);
}

void TCommandeEnvoyerInfosFenetres::SerialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TCommandeReseau::SerialiserRequete(formateur, format);
  formateur->EcrireBuffer(&FIdentDemande, sizeof FIdentDemande);
  formateur->EcrireBoolean(FIconifiee);
  formateur->EcrireInteger(static_cast<int32_t>(FFenetres.size()));
  for (const TypeInfosFenetre& f : FFenetres) {
    formateur->EcrireCardinal(f.Handle);
    formateur->EcrireString(f.Titre);
    formateur->EcrireString(f.Classe);
    formateur->EcrireInteger(f.Position.Gauche);
    formateur->EcrireInteger(f.Position.Haut);
    formateur->EcrireInteger(f.Position.Droite);
    formateur->EcrireInteger(f.Position.Bas);
    formateur->EcrireByte(f.Methode);
    formateur->EcrireInteger(f.FlagsEx);
    formateur->EcrireInteger(static_cast<int32_t>(f.Contenu.size()));
    if (!f.Contenu.empty()) formateur->EcrireBuffer(f.Contenu.data(), static_cast<int32_t>(f.Contenu.size()));
  }
}

void TCommandeEnvoyerInfosFenetres::DeserialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TCommandeReseau::DeserialiserRequete(formateur, format);
  if (formateur->LireBuffer(&FIdentDemande, sizeof FIdentDemande) != sizeof FIdentDemande)
    TCustomFormateur::ErreurLecture();
  formateur->LireBoolean(FIconifiee);
  int32_t nombre = 0;
  if (formateur->LireInteger(nombre) == -1 || nombre < 0 || nombre > kNombreMaxFenetresCapture)
    TCustomFormateur::ErreurLecture();
  FFenetres.clear();
  int64_t total = 0;
  for (int32_t i = 0; i < nombre; ++i) {
    TypeInfosFenetre f;
    formateur->LireCardinal(f.Handle);
    if (formateur->LireString(f.Titre) == -1 || formateur->LireString(f.Classe) == -1)
      TCustomFormateur::ErreurLecture();
    f.Titre = CouperCaracteres(f.Titre, kLongueurMaxTexteFenetre);
    f.Classe = CouperCaracteres(f.Classe, kLongueurMaxTexteFenetre);
    formateur->LireInteger(f.Position.Gauche);
    formateur->LireInteger(f.Position.Haut);
    formateur->LireInteger(f.Position.Droite);
    formateur->LireInteger(f.Position.Bas);
    formateur->LireByte(f.Methode);
    formateur->LireInteger(f.FlagsEx);
    int32_t taille = 0;
    if (formateur->LireInteger(taille) == -1) TCustomFormateur::ErreurLecture();
    if (taille > 0) {
      total += taille;
      if (total > kTailleMaxCaptures || taille > formateur->GetFlux()->Restant()) TCustomFormateur::ErreurLecture();
      f.Contenu.resize(static_cast<size_t>(taille));
      if (formateur->LireBuffer(f.Contenu.data(), taille) != taille) TCustomFormateur::ErreurLecture();
    }
    FFenetres.push_back(std::move(f));
  }
}

// ---- Writing a capture ----

std::string NomFichierCapture(const TypeInfosFenetre& fenetre) {
  const std::string handle = Hexadecimal(fenetre.Handle);
  switch (fenetre.Methode) {
    case MRIF_GetDC:
      return handle + "_GetDC.jpg";
    case MRIF_GetDCEx:
      return handle + "_GetDCEx_" + Hexadecimal(static_cast<uint32_t>(fenetre.FlagsEx)) + ".jpg";
    default:
      return handle + "_PrintWindow.jpg";
  }
}

std::string TexteInfosCaptures(const TCommandeEnvoyerInfosFenetres& reponse) {
  std::string texte;
  if (reponse.FIconifiee) texte = LireChaine(CommandeCaptureFenetre_RS_ApplicationIconifiee);
  for (const TypeInfosFenetre& f : reponse.FFenetres) {
    const TRectangleFenetre& p = f.Position;
    texte += "Handle : " + Hexadecimal(f.Handle) + " Titre : \"" + f.Titre + "\" Classe : \"" + f.Classe +
             "\" Position : (" + std::to_string(p.Gauche) + "," + std::to_string(p.Haut) + ")-(" +
             std::to_string(p.Droite) + "," + std::to_string(p.Bas) + "), \r\n";
  }
  return texte;
}

std::filesystem::path EcrireCapturesFenetres(const TCommandeEnvoyerInfosFenetres& reponse,
                                             const std::filesystem::path& racine) {
  // The folder's name is a fresh GUID and each file's name comes from its handle alone: nothing received names a
  // path.
  const std::filesystem::path dossier = racine / TGUID::Nouveau().EnChaine();
  std::filesystem::create_directories(dossier);
  auto ecrire = [](const std::filesystem::path& chemin, std::string_view debut, std::string_view octets) {
    std::ofstream fichier(chemin, std::ios::binary | std::ios::trunc);
    fichier.write(debut.data(), static_cast<std::streamsize>(debut.size()));
    fichier.write(octets.data(), static_cast<std::streamsize>(octets.size()));
    if (!fichier)
      throw std::filesystem::filesystem_error("écriture", chemin, std::make_error_code(std::errc::io_error));
  };
  ecrire(dossier / "Infos.txt", "\xEF\xBB\xBF", TexteInfosCaptures(reponse));
  for (const TypeInfosFenetre& f : reponse.FFenetres)
    ecrire(dossier / NomFichierCapture(f), {},
           std::string_view(reinterpret_cast<const char*>(f.Contenu.data()), f.Contenu.size()));
  return dossier;
}

void InitialiserCommandesCaptureFenetre() {
  UneSeuleFois([] {
    DeclarerMetaInfoClasse<TCommandeCapturerFenetres>();
    DeclarerMetaInfoClasse<TCommandeEnvoyerInfosFenetres>();
  });
}

}  // namespace korvo
