package com.qz.api;

/** The host's class of static utilities; the tests' copy writes its calls down in the host's list. */
public class utils {
  public static void changedActivityOrientation(int landscape) {
    HXGameBase.record("changedActivityOrientation", landscape);
  }
}
