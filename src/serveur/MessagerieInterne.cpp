#include "serveur/MessagerieInterne.h"

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "Librairies/ReseauKorvo/Interlocuteurs.h"
#include "Librairies/ReseauKorvo/JournalReseau.h"
#include "bases/I_GestionUtilisateurConnecte.h"
#include "serialisation/Valeurs/FormatDateFrancais.h"

namespace korvo {

namespace {
constexpr double kMinutesParJour = 24.0 * 60.0;

// Cut at the bound without splitting a UTF-8 sequence.
std::string Borner(const std::string& texte) {
  if (texte.size() <= kTailleMaxTexteJournalMessage) return texte;
  size_t fin = kTailleMaxTexteJournalMessage;
  while (fin > 0 && (static_cast<unsigned char>(texte[fin]) & 0xC0) == 0x80) --fin;
  return texte.substr(0, fin) + "…";
}
}  // namespace

std::string TexteMessageDiffuse(uint8_t genre, uint32_t donnee, const std::string& texte, TDateTime heureEnvoi) {
  switch (genre) {
    case GMI_Texte:
      return texte;
    case GMI_PerteControleur: {
      const TDateTime echeance = heureEnvoi + static_cast<double>(donnee) / kMinutesParJour;
      return Format(MessagerieInterne_RS_PerteControleur,
                    {static_cast<int64_t>(donnee), FormaterDateFrancaise("h:nn", echeance)});
    }
    case GMI_ControleurRetabli:
      return LireChaine(MessagerieInterne_RS_ControleurRetabli);
    default:
      return {};
  }
}

void MontrerMessageInterne(const std::string& texte, const std::string& titre, int32_t delai) {
  if (!GetPileGestionMessageSimple()) {
    JournaliserReseau(TypePrioriteJournalReseau::Info, titre.empty() ? "Message reçu" : Borner(titre), Borner(texte));
    return;
  }
  if (delai > 0)
    AfficherMessageSimpleAvecDelai(texte, titre, delai, GenreMessageInformation, BoutonFermer);
  else
    AfficherMessageSimple(true, texte, titre, GenreMessageInformation, BoutonFermer);
}

// ---- TMessagerieInterne ----

void TMessagerieInterne::EnvoyerMessage(uint8_t genre, const TypeUtilisateurEtendu& utilisateur, uint32_t donnee,
                                        const std::string& texte) {
  TRef<IGestionnaireInterlocuteurs> gestionnaire = GetGestionnaireInterlocuteurs();
  TRef<IInterlocuteur> interlocuteur =
      gestionnaire ? gestionnaire->GetInterlocuteur(kInterlocuteurDiffusionTCP) : TRef<IInterlocuteur>();
  if (!interlocuteur) return;
  auto commande = CreerProprio<TCommandeEnvoiMessage>(interlocuteur.get(), donnee, texte, utilisateur, genre);
  commande->Envoyer(true, kOptionTousConnectes);
}

void TMessagerieInterne::AfficherMessage(uint8_t genre, uint8_t, uint32_t, uint32_t donnee, const std::string& texte,
                                         TDateTime heureEnvoi, const TypeUtilisateurEtendu&) {
  MontrerMessageInterne(TexteMessageDiffuse(genre, donnee, texte, heureEnvoi),
                        LireChaine(MessagerieInterne_RS_TitreMessageServeur), kDelaiMessageDiffuse);
}

// ---- TCommandeEnvoiMessage ----

TCommandeEnvoiMessage::TCommandeEnvoiMessage(IInterlocuteur* interlocuteur, uint32_t donnee, std::string texte,
                                             TypeUtilisateurEtendu utilisateur, uint8_t genre)
    : TCommandeReseau(interlocuteur),
      FGenre(genre),
      FUtilisateur(std::move(utilisateur)),
      FHeureEnvoi(Maintenant()),
      FTexte(std::move(texte)),
      FDonnee(donnee) {
  if (TRef<IGestionUtilisateurConnecte> connecte = GetGestionUtilisateurConnecte()) {
    FGenreEmetteur = connecte->GetGenreUtilisateur();
    FIdentEmetteur = connecte->GetIdentUtilisateurEffectif();
  }
}

void TCommandeEnvoiMessage::Executer() {
  if (TRef<IMessagerieInterne> messagerie = GetMessagerieInterne())
    messagerie->AfficherMessage(FGenre, FGenreEmetteur, FIdentEmetteur, FDonnee, FTexte, FHeureEnvoi, FUtilisateur);
}

void TCommandeEnvoiMessage::SerialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TCommandeReseau::SerialiserRequete(formateur, format);
  formateur->EcrireByte(FGenre);
  formateur->EcrireByte(FGenreEmetteur);
  formateur->EcrireCardinal(FIdentEmetteur);
  formateur->EcrireString(FTexteVide);
  formateur->EcrireByte(FUtilisateur.Genre);
  formateur->EcrireCardinal(FUtilisateur.Ident);
  formateur->EcrireString(FUtilisateur.Nom);
  formateur->EcrireDateTime(FHeureEnvoi);
  formateur->EcrireString(FTexte);
  formateur->EcrireCardinal(FDonnee);
}

void TCommandeEnvoiMessage::DeserialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TCommandeReseau::DeserialiserRequete(formateur, format);
  formateur->LireByte(FGenre);
  formateur->LireByte(FGenreEmetteur);
  formateur->LireCardinal(FIdentEmetteur);
  formateur->LireString(FTexteVide);
  formateur->LireByte(FUtilisateur.Genre);
  formateur->LireCardinal(FUtilisateur.Ident);
  formateur->LireString(FUtilisateur.Nom);
  formateur->LireDateTime(FHeureEnvoi);
  formateur->LireString(FTexte);
  formateur->LireCardinal(FDonnee);
}

// ---- TServiceMessagerieInterne ----

TServiceMessagerieInterne::TServiceMessagerieInterne(ICommuniquantReseau* serveur)
    : TObjetInterfacable(true), FServeur(serveur) {}

void TServiceMessagerieInterne::AfficherMessage(const TMessageInterne& message) {
  MontrerMessageInterne(message.FTexte, message.FTitre, 0);
}

void TServiceMessagerieInterne::EnvoyerMessage(const TMessageInterne& message, uint32_t identConnexion) {
  TRef<IInterlocuteur> interlocuteur;
  if (!TGestionnaireInterlocuteurs::ObtenirInterlocuteur(kInterlocuteurConnexion, FServeur, true, interlocuteur,
                                                         identConnexion) ||
      !interlocuteur)
    return;
  auto commande = CreerProprio<TCommandeEnvoyerMessage>(interlocuteur.get(), message);
  commande->Envoyer(true, 0);
}

void InitialiserMessagerieInterne() {
  UneSeuleFois([] {
    InitialiserMessageInterne();
    DeclarerMetaInfoClasse<TCommandeEnvoiMessage>();
  });
}

void InscrireServiceMessagerieInterne(ICommuniquantReseau* communiquant) {
  InitialiserMessageInterne();
  TSingletonDictionnaireExtensions::AjouterExtension(
      IServiceMessagerieInterne::IID,
      static_cast<IServiceMessagerieInterne*>(CreerRef<TServiceMessagerieInterne>(communiquant).get()));
}

}  // namespace korvo
