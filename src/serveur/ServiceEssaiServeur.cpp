#include "serveur/ServiceEssaiServeur.h"

#include "Librairies/LibrairiesKorvo/Flux.h"
#include "bases/NetBase.h"
#include "bases/moteur/InventaireFichierBase.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Proprietes.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/services/ResultatDebug.h"
#include "planning/stockage/ServicesStockageZK.h"
#include "serialisation/BinaryFormatter.h"
#include "serialisation/FormatSerialisation.h"
#include "serialisation/Resultat.h"

namespace korvo {

void TServiceEssaiServeur::CreerSalle(const std::string& ANom, uint32_t& ANumero) {
  EnTransaction([&] {
    TypeRessource salle;
    salle.Genre = Salle;
    salle.Nom = ANom;
    ANumero = BaseZK()->XiRessource->CreerArticle(salle);
  });
}

uint64_t EmpreinteBaseServie(TNetBase& ANetBase, TBaseXiZK& ABase) {
  // A failed image raises; the errors it lists (a reference written as 0, such as a teacher without civility) leave
  // it whole, as the base file gets it.
  // The user copies' links to the user base are numbers of the process's own user base, lost where there is none
  // (the tests, the clients' copies): the image is made as there, so that the digests compare.
  TServicesStockageZK& services = TServicesStockageZK::DeLaBase(&ABase);
  services.SetBaseUtilisateursMasquee(true);
  TRef<IResultat> erreurs;
  std::vector<uint8_t> image;
  try {
    image = ANetBase.EcrireDansOctets(erreurs);
  } catch (...) {
    services.SetBaseUtilisateursMasquee(false);
    throw;
  }
  services.SetBaseUtilisateursMasquee(false);
  const TInventaireFichierBase inventaire = InventorierFichierBase(image.data(), image.size());
  uint64_t h = 1469598103934665603ull;
  auto hacher = [&h](const uint8_t* octets, size_t taille) {
    for (size_t i = 0; i < taille; ++i) h = (h ^ octets[i]) * 1099511628211ull;
  };
  // The data blocks, from the first to the end: the headers say when and by what the image was made, not what the
  // base holds.
  for (const TInventaireSection& section : inventaire.Sections)
    if (section.MotCle == "DATA") {
      const auto debut = static_cast<size_t>(section.Position);
      hacher(image.data() + debut, image.size() - debut);
      break;
    }
  // The parameter blocks as they are in memory, each in its own stored format; not the properties, whose date of
  // last writing every image made moves (this one's included).
  for (int32_t i = 0; i < ABase.NombreParametres(); ++i) {
    if (ABase.GetParametresBaseFromIndex(i) == ABase.ParametresProprietes) continue;
    TMemoryStream flux;
    TBinaryFormatter formateur(&TEncodage::UTF8(), false, &flux);
    ABase.GetParametresBaseFromIndex(i)->SerialiserElements(&formateur, TFSElements::Format());
    hacher(flux.Memory(), static_cast<size_t>(flux.GetSize()));
  }
  return h;
}

uint64_t TServiceEssaiServeur::Empreinte() {
  if (!NetBase()) DeclencherContexteIncorrect();
  return EmpreinteBaseServie(*NetBase(), *BaseZK());
}

void TServiceEssaiServeur::DefinirProxies() { RecenserProxy<IServiceEssaiServeur>(this, MasqueClientsPlanning); }

void InscrireServiceEssaiServeur(TNetBase* ANetBase, TBaseXiZK* ABaseZK) {
  TListeProxiesServicesInvocables* liste = ANetBase ? ANetBase->GetListeProxiesLocale() : nullptr;
  if (!liste || !ABaseZK) return;
  std::ignore = TServiceInvocable::CreerService<TServiceEssaiServeur>(liste, ANetBase, ABaseZK);
}

}  // namespace korvo
