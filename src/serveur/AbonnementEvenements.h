// Subscribes or unsubscribes a method of an object to one event of a server's or the application's multicast
// manager (the handler's signature is TGestionnaireEvenement<E>). Main thread only.
#pragma once

#include "Librairies/ReseauKorvo/EvenementsReseau.h"

namespace korvo {

template <class E, class T>
void AbonnerEvenement(TGestionnaireInvocateursMultiples& gestionnaire, bool abonner, T* objet,
                      void (T::*methode)(const E&)) {
  auto invocateur = InvocateurEvenement<E>(gestionnaire);
  const TMethode<TGestionnaireEvenement<E>> ecouteur(objet, methode);
  if (abonner)
    invocateur->Ajouter(ecouteur);
  else
    invocateur->Enlever(ecouteur);
}

}  // namespace korvo
