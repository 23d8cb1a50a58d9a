#include "bases/CommandeModificationArticle.h"

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/Idiomes/GardeSortie.h"
#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "Librairies/LibrairiesKorvo/OptionsLibrairies.h"
#include "bases/NetBase.h"
#include "bases/moteur/ExceptionsNetBase.h"
#include "bases/moteur/NetDatabaseFormatter.h"
#include "tables/I_TransactionBase.h"

namespace korvo {

TArticleNetXiSerialise::TArticleNetXiSerialise(TNetXi* table, uint32_t numero, TypeModificationArticle genre)
    : FTable(table), FEncodage(nullptr) {
  TNetBase* base = table->GetNetBase();
  TMemoryStream flux;
  std::unique_ptr<TNetFormatter> formateur =
      base->ListeFormatterClass().ClasseParDefaut()->Creer(&flux, base->GetFichier());
  FEncodage = formateur->GetEncodage();
  table->EcrireArticleCommande(formateur.get(), numero, genre);
  FOctets = flux.Bytes();
}

void TArticleNetXiSerialise::Decoder() {
  if (FDecode) return;
  if (FOctets.size() < 8)
    LeverErreurNet<EExceptionLectureStream>(
        Format(CommandeModificationArticle_RS_ArticleIllisible, {FTable->GetNom()}));
  FIdent = static_cast<uint32_t>(FOctets[0]) | static_cast<uint32_t>(FOctets[1]) << 8 |
           static_cast<uint32_t>(FOctets[2]) << 16 | static_cast<uint32_t>(FOctets[3]) << 24;
  FNumeroStructure =
      static_cast<int32_t>(static_cast<uint32_t>(FOctets[4]) | static_cast<uint32_t>(FOctets[5]) << 8 |
                           static_cast<uint32_t>(FOctets[6]) << 16 | static_cast<uint32_t>(FOctets[7]) << 24);
  FDecode = true;
}

uint32_t TArticleNetXiSerialise::GetIdent() {
  Decoder();
  return FIdent;
}

int32_t TArticleNetXiSerialise::GetNumeroStructure() {
  Decoder();
  return FNumeroStructure;
}

TRef<IResultat> TArticleNetXiSerialise::Appliquer(TypeModificationArticle genre) {
  Decoder();
  // The record is read in place from the article's bytes, which nothing changes while it is applied.
  TMemoryStream flux(FOctets.data() + 8, static_cast<int64_t>(FOctets.size() - 8));
  TBinaryFormatter formateur(FEncodage, false, &flux);
  TRef<IResultat> erreur = FTable->AppliquerArticleCommande(&formateur, genre, FIdent);
  if (flux.Restant() != 0 && !erreur)
    return CreerErreur(Format(CommandeModificationArticle_RS_ArticleIllisible, {FTable->GetNom()}));
  return erreur;
}

TCommandeModificationArticle::TCommandeModificationArticle(TNetXi* table, uint32_t numero,
                                                           TypeModificationArticle genre)
    : TCommandeModification(table, ACS_EcritureDansFichier | ACS_DiffusionClient), FGenre(genre) {
  try {
    FArticle = std::make_unique<TArticleNetXiSerialise>(table, numero, genre);
  } catch (const EExceptionEcritureCommande&) {
    throw;
  } catch (const std::exception& e) {
    throw EExceptionEcritureCommande(ResultatDeLException(e));
  }
}

void TCommandeModificationArticle::Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TCommandeModification::Serialiser(formateur, format);
  formateur->EcrireLongInt(static_cast<int32_t>(FGenre));
  const std::vector<uint8_t>& octets = FArticle->Octets();
  formateur->EcrireLongInt(static_cast<int32_t>(octets.size()));
  if (!octets.empty()) formateur->EcrireBuffer(octets.data(), static_cast<int32_t>(octets.size()));
}

void TCommandeModificationArticle::Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TCommandeModification::Deserialiser(formateur, format);
  // A stored table's descriptor says so without walking its class graph (dynamic_cast) for every command.
  TCustomNetDonnee* donnee = GetDonnee();
  auto* table = donnee && donnee->Est<TNetXi>() ? static_cast<TNetXi*>(donnee) : dynamic_cast<TNetXi*>(donnee);
  int32_t genre = 0, taille = 0;
  formateur->LireLongInt(genre);
  formateur->LireLongInt(taille);
  if (!table || taille < 0 || taille > formateur->GetFlux()->Restant())
    LeverErreurNet<EExceptionLectureStream>(
        Format(CommandeModificationArticle_RS_ArticleIllisible, {GetDonnee() ? GetDonnee()->GetNom() : std::string()}));
  FGenre = static_cast<TypeModificationArticle>(genre & 0x7F);
  std::vector<uint8_t> octets(static_cast<size_t>(taille));
  if (taille > 0) formateur->LireBuffer(octets.data(), taille);
  FArticle = std::make_unique<TArticleNetXiSerialise>(table, std::move(octets), formateur->GetEncodage());
}

[[nodiscard]] TRef<IResultat> AppliquerCommandeArticle(TNetXi* table, TCommandeModification* commande) {
  auto* article = dynamic_cast<TCommandeModificationArticle*>(commande);
  if (!article || !article->GetArticle()) return table->TCustomNetDonnee::AppliquerCommande(commande);
  TNetBase* base = table->GetNetBase();
  if (OptionsLibrairies().netbase.boitechecktransactionclient)
    if (auto* trans = dynamic_cast<IBaseTrans*>(base); trans && trans->GetTransactionCourante())
      AfficherMessageSimple(true, LireChaine(CommandeModificationArticle_RS_TransactionClient), "",
                            GenreMessageAvecTitre, BoutonFermer);
  base->EntrerEtat(ENB_SansCommandes0);
  const TGardeSortie sortie([base] { base->SortirEtat(ENB_SansCommandes0); });
  try {
    return article->GetArticle()->Appliquer(article->GetGenre());
  } catch (const std::exception& e) {
    return CreerErreur(e.what());
  }
}

void InitialiserCommandeModificationArticle() {
  UneSeuleFois([] {
    InitialiserCommandeModification();
    DeclarerMetaInfoClasse<TCommandeModificationArticle>();
  });
}

}  // namespace korvo
